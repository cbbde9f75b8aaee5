/*
 * Saves and restores achievement counters, claim flags and taken daily rewards. Loading starts
 * from the authored records in Contents, takes stored values where keys exist, and then brings an
 * achievement's counter, achieved and claimed state into line. Records are keyed by their place in
 * the lists, so reordering those would hand stored progress to other records. Flushing the store
 * is left to the caller.
 */
#include "data/RewardProgress.h"

#include <algorithm>
#include <string>

#include "data/Contents.h"
#include "engine/store/KeyValueStore.h"

namespace ScriptableObjects {

namespace {

std::string Key(const char* prefix, size_t i) { return prefix + std::to_string(i); }

void SetBool(engine::KeyValueStore& s, const std::string& key, bool v) { s.SetInt(key, v ? 1 : 0); }

bool GetBool(const engine::KeyValueStore& s, const std::string& key, bool def) {
    return s.HasKey(key) ? s.GetInt(key, 0) == 1 : def;
}

}  // namespace

void SaveRewardProgress(engine::KeyValueStore& s, const Contents& c) {
    for (size_t i = 0; i < c.m_Achievements.size(); ++i) {
        const AchievementData& a = c.m_Achievements[i];
        s.SetInt(Key("AchievementCounter_", i), a.Counter);
        SetBool(s, Key("AchievementAchieved_", i), a.m_Achieved);
        SetBool(s, Key("AchievementGotReward_", i), a.m_GotReward);
    }
    for (size_t i = 0; i < c.m_DailyRewards.size(); ++i)
        SetBool(s, Key("DailyRewardGot_", i), c.m_DailyRewards[i].m_GotReward);
}

void LoadRewardProgress(const engine::KeyValueStore& s, Contents& c,
                        const std::function<void(const std::string&)>& repair) {
    for (size_t i = 0; i < c.m_Achievements.size(); ++i) {
        AchievementData& a = c.m_Achievements[i];
        // std::clamp needs an upper bound no lower than 0, so a negative CounterMax counts as 0.
        int32_t max = std::max(a.CounterMax, 0);
        const std::string key = Key("AchievementCounter_", i);
        const int32_t stored = s.GetInt(key, a.Counter);
        a.Counter = std::clamp(stored, 0, max);
        if (stored != a.Counter && repair)
            repair("stored \"" + key + "\" = " + std::to_string(stored) + " is outside 0.." +
                   std::to_string(max) + "; using " + std::to_string(a.Counter));
        // A full counter counts as achieved even where the stored flag is 0: with CounterMax 10, a
        // stored 12 becomes 10 and sets it. With CounterMax 0 only the flag decides.
        a.m_Achieved =
            GetBool(s, Key("AchievementAchieved_", i), a.m_Achieved) || (max > 0 && a.Counter >= max);
        // Needs m_Achieved worked out first: a claim without its achievement is dropped.
        a.m_GotReward = a.m_Achieved && GetBool(s, Key("AchievementGotReward_", i), a.m_GotReward);
        a.m_Reward.m_Aquired = a.m_GotReward;
    }
    for (size_t i = 0; i < c.m_DailyRewards.size(); ++i) {
        DailyRewardsData& d = c.m_DailyRewards[i];
        d.m_GotReward = GetBool(s, Key("DailyRewardGot_", i), d.m_GotReward);
        d.m_Reward.m_Aquired = d.m_GotReward;
    }
}

}  // namespace ScriptableObjects
