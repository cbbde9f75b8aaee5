// Reads the reward records of catalogue.json.
#include <set>

#include "data/ContentReaders.h"

namespace ScriptableObjects::content {

namespace {

// The wheel has six sectors, one reward each.
constexpr size_t kWheelRewards = 6;
// The game counts achievement slots 4, 6 and 7.
constexpr size_t kMinAchievements = 8;

// Shared by wheel sectors and nested rewards. It does not call Finish() itself: ForEachObject does
// that for a wheel element and ReadNestedReward for a nested one. m_Aquired is not read, so it
// keeps its default of false.
RewardData ReadReward(ObjectReader& r) {
    RewardData reward;
    reward.m_TitleFarsi = r.DisplayText("m_TitleFarsi");
    reward.m_Type = r.String("m_Type");
    if (reward.m_Type != "coin" && reward.m_Type != "gem" && reward.m_Type != "nothing")
        r.Fail("m_Type", "\"" + reward.m_Type + "\" is not one of coin, gem, nothing");
    reward.m_Count = r.IntInRange("m_Count", 0, 1000000);
    reward.m_Icon = r.NonEmptyString("m_Icon");
    return reward;
}

// The nested object needs its own Finish(), since the parent only records that m_Reward was asked
// for and would not notice a misspelt key inside it.
RewardData ReadNestedReward(ObjectReader& parent) {
    ObjectReader r = parent.Object("m_Reward");
    RewardData reward = ReadReward(r);
    r.Finish();
    return reward;
}

}  // namespace

// Appends to the lists in out, so the size checks below count correctly only if those lists start
// empty. Finishing root is left to the caller.
void ReadRewardRecords(ObjectReader& root, Contents& out) {
    std::set<int32_t> days;
    ForEachObject(root, "m_DailyRewards", [&](ObjectReader& r, size_t) {
        DailyRewardsData day;
        day.m_TitleFarsi = r.DisplayText("m_TitleFarsi");
        day.m_DayNum = r.IntInRange("m_DayNum", 0, 1000);
        // The day whose number equals the saved day is the reached one; two would both light up.
        if (!days.insert(day.m_DayNum).second)
            r.Fail("m_DayNum", "day " + std::to_string(day.m_DayNum) + " is listed twice");
        day.m_Reward = ReadNestedReward(r);
        out.m_DailyRewards.push_back(std::move(day));
    });

    ForEachObject(root, "m_Achievements", [&](ObjectReader& r, size_t) {
        AchievementData a;
        a.m_TitleFarsi = r.DisplayText("m_TitleFarsi");
        a.m_Description = r.DisplayText("m_Description");
        a.m_Icon = r.NonEmptyString("m_Icon");
        // A minimum of 1 means AddCount needs at least one step to complete an achievement.
        // Counter and the two flags are not read here and start at their defaults.
        a.CounterMax = r.IntInRange("CounterMax", 1, 1000000);
        a.m_Reward = ReadNestedReward(r);
        out.m_Achievements.push_back(std::move(a));
    });
    // Checked after the loop, once the size is known: 7 entries would fill slots 0 to 6 and leave
    // slot 7 missing.
    if (out.m_Achievements.size() < kMinAchievements)
        root.Fail("m_Achievements",
                  std::to_string(out.m_Achievements.size()) +
                      " achievements, at least 8 are needed (slots 4, 6 and 7 are counted)");

    ForEachObject(root, "m_WheelRewards",
                  [&](ObjectReader& r, size_t) { out.m_WheelRewards.push_back(ReadReward(r)); });
    if (out.m_WheelRewards.size() != kWheelRewards)
        root.Fail("m_WheelRewards", "expected 6 rewards, one per wheel sector, found " +
                                        std::to_string(out.m_WheelRewards.size()));
}

}  // namespace ScriptableObjects::content
