// Reads the reward records of catalogue.json.
#include <set>

#include "data/AchievementDeeds.h"
#include "data/ContentReaders.h"

namespace ScriptableObjects::content {

namespace {

// The wheel has six sectors, one reward each.
constexpr size_t kWheelRewards = 6;
// The random box's boxes, one reward each.
constexpr size_t kBoxRewards = 9;
// The five powers of PowerTypes.
constexpr size_t kPowers = 5;

// Reads the reward's fields from r but leaves Finish() to the caller: ForEachObject calls it for
// wheel and box rewards, ReadNestedReward for the rest.
RewardData ReadReward(ObjectReader& r) {
    RewardData reward;
    reward.m_TitleFarsi = r.DisplayText("m_TitleFarsi");
    reward.m_Type = r.String("m_Type");
    if (reward.m_Type != "coin" && reward.m_Type != "gem" && reward.m_Type != "power" &&
        reward.m_Type != "nothing")
        r.Fail("m_Type", "\"" + reward.m_Type + "\" is not one of coin, gem, power, nothing");
    // Required for every type, so a "nothing" reward must give a count too; 0 is accepted.
    reward.m_Count = r.IntInRange("m_Count", 0, 1000000);
    // Asked for only when the type is "power", so m_Power on a coin reward stays unread and
    // Finish() rejects it. The range is 0 to 4, the PowerTypes slots.
    if (reward.m_Type == "power") reward.m_Power = r.IntInRange("m_Power", 0, kPowers - 1);
    reward.m_Icon = r.NonEmptyString("m_Icon");
    return reward;
}

// The nested object has its own reader and its own set of read keys. The parent's Finish() does
// not look inside it, so a misspelt key in m_Reward is caught only by the Finish() here.
RewardData ReadNestedReward(ObjectReader& parent) {
    ObjectReader r = parent.Object("m_Reward");
    RewardData reward = ReadReward(r);
    r.Finish();
    return reward;
}

}  // namespace

// Appends to out and throws at the first fault, with the records read before it already added. The
// wheel and box counts are taken from the whole vectors, so those must be empty on entry.
void ReadRewardRecords(ObjectReader& root, Contents& out) {
    // Shared by all elements of the loop. Only repeats are refused: days 3, 1, 7 pass in that
    // order, gaps included.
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
        // At least 1, because Counter starts at 0 and a goal of 0 would be met before any step.
        a.CounterMax = r.IntInRange("CounterMax", 1, 1000000);
        a.m_Reward = ReadNestedReward(r);
        a.m_CountedWhen = r.String("m_CountedWhen");
        if (!deeds::Known(a.m_CountedWhen)) {
            std::string known;
            for (const char* d : deeds::kAll) known += std::string(known.empty() ? "" : ", ") + d;
            r.Fail("m_CountedWhen", "\"" + a.m_CountedWhen + "\" is not one of " + known);
        }
        out.m_Achievements.push_back(std::move(a));
    });

    ForEachObject(root, "m_WheelRewards",
                  [&](ObjectReader& r, size_t) { out.m_WheelRewards.push_back(ReadReward(r)); });
    if (out.m_WheelRewards.size() != kWheelRewards)
        root.Fail("m_WheelRewards", "expected 6 rewards, one per wheel sector, found " +
                                        std::to_string(out.m_WheelRewards.size()));

    ForEachObject(root, "m_BoxRewards",
                  [&](ObjectReader& r, size_t) { out.m_BoxRewards.push_back(ReadReward(r)); });
    if (out.m_BoxRewards.size() != kBoxRewards)
        root.Fail("m_BoxRewards",
                  "expected 9 rewards, one per box, found " + std::to_string(out.m_BoxRewards.size()));

    // Plain numbers, not objects, so ForEachObject cannot read them. Position gives the PowerTypes
    // slot: the third price, index 2, is that of Freeze.
    const json& prices = root.Array("m_PowerPricesInGem");
    if (prices.size() != kPowers)
        root.Fail("m_PowerPricesInGem",
                  "expected 5 prices, one per power, found " + std::to_string(prices.size()));
    for (size_t i = 0; i < prices.size(); ++i) {
        const std::string path = ElementPath(root.PathOf("m_PowerPricesInGem"), i);
        const int32_t price = AsInt(root.File(), prices[i], path);
        // The free Fail takes a full path, so the error names the element, such as
        // m_PowerPricesInGem[2], and not just the array.
        if (price < 1 || price > 1000000) Fail(root.File(), path, "must be from 1 to 1000000");
        out.m_PowerPricesInGem.push_back(price);
    }
}

}  // namespace ScriptableObjects::content
