#include "rewards/DailyRewardDay.h"

#include <cstdint>
#include <string>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

namespace rewards {

bool AdvanceDailyRewardDay(ScriptableObjects::DataStorage& storage, ScriptableObjects::Contents& contents,
                           engine::KeyValueStore& store, double dateTime) {
    auto& days = contents.m_DailyRewards;
    if (days.empty()) return false;
    const int today = engine::DaysSince1970(dateTime);
    const bool seenBefore = store.HasKey(kLastDailyRewardDayKey);
    const int32_t last = store.GetInt(kLastDailyRewardDayKey, 0);
    if (seenBefore && last > today) {
        // A day later than today (the clock was set back, or the store edited)
        // counts as today: the next calendar day brings the next reward.
        if (storage.m_Log)
            storage.m_Log->Write("DailyRewards: stored \"" + std::string(kLastDailyRewardDayKey) +
                                 "\" = " + std::to_string(last) + " is later than today (" +
                                 std::to_string(today) + "); using today");
        store.SetInt(kLastDailyRewardDayKey, today);
        store.Flush();
        return false;
    }
    if (seenBefore && today <= last) return false;

    // The record after today's, or the first one for a new player or after the last.
    size_t next = 0;
    if (seenBefore) {
        for (size_t i = 0; i < days.size(); ++i)
            if (days[i].m_DayNum == storage.m_DayNumInGame) next = i + 1;
    }
    if (next >= days.size()) next = 0;
    if (next == 0)
        for (auto& d : days) {  // a new round: every day's reward can be taken again
            d.m_GotReward = false;
            d.m_Reward.m_Aquired = false;
        }
    storage.m_DayNumInGame = days[next].m_DayNum;
    storage.m_GotDailyReward = false;
    store.SetInt(kLastDailyRewardDayKey, today);
    storage.SaveData();
    return seenBefore;
}

}  // namespace rewards
