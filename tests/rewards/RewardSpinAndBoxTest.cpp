// The wheel and the box in a scene of their own: what a stop or an opened box
// pays, spends and shows, whatever the random draw.
#include <gtest/gtest.h>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "rewards/RandomBoxUI.h"
#include "rewards/RewardWheelUI.h"

namespace {

ScriptableObjects::RewardData Reward(const char* type, int count) {
    ScriptableObjects::RewardData r;
    r.m_Type = type;
    r.m_Count = count;
    return r;
}

// Storage, contents and an in-memory store are wired together by pointer, so a test can drive a
// screen's component directly and read the results from the fields as well as from the store.
struct RewardScene : ::testing::Test {
    engine::World world;
    engine::KeyValueStore store;  // in memory
    ScriptableObjects::Contents contents;
    ScriptableObjects::DataStorage storage;
    void SetUp() override {
        world.log.echo = false;
        storage.m_Contents = &contents;
        storage.m_Store = &store;
        // The list has to reach index 6 before that entry can be marked as the one a wheel spin
        // counts towards.
        contents.m_Achievements.resize(8);
        contents.m_Achievements[6].m_CountedWhen = "wheel";
    }
    // Steps the world at 60 frames a second, so Run(0.1f) is 6 frames. A part of a frame left over
    // is dropped.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Frame(1.0f / 60);
    }
};

TEST_F(RewardScene, AWheelThatStopsOnNothingShowsNoPanelStillSpendsTheTurnAndHides) {
    // All six sectors hold the same reward, so the result does not depend on where the random spin
    // stops.
    contents.m_WheelRewards.assign(6, Reward("nothing", 0));
    storage.m_RewardWheelCount = 1;
    world.BeginBuild();
    engine::GameObject* screen = world.CreateGameObject("RewardWheelUI");
    auto* wheel = screen->AddComponent<RewardWheelUI>();
    wheel->m_DataStorage = &storage;
    wheel->m_Contents = &contents;
    wheel->m_RewardPanel = world.CreateGameObject("RewardPanel", &screen->transform());
    world.EndBuild();
    Run(0.1f);
    wheel->StartSpin();
    while (wheel->m_IsSpinning) Run(0.1f);
    EXPECT_EQ(storage.m_RewardWheelCount, 0);
    EXPECT_EQ(store.GetInt("m_RewardWheelCount", -1), 0) << "spent in the same save as the pay";
    EXPECT_EQ(contents.m_Achievements[6].Counter, 1);
    // The loop above looks at the flag once per 6 frames, so up to 0.1 s may already have passed
    // since the stop. This run ends 1.0 to 1.1 s after it, just before the screen hides, and the
    // next 0.2 s goes safely past that moment.
    Run(1.0f);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(wheel->m_RewardPanel->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(screen->activeSelf()) << "hidden 1.1 s after the stop";
    EXPECT_EQ(storage.Coins, 0);
}

TEST_F(RewardScene, TheBoxPaysTheRewardInTheChosenBoxOnceAndNeverTakesTheTurnsBelowZero) {
    world.BeginBuild();
    auto* box = world.CreateGameObject("RandomBoxUI")->AddComponent<RandomBoxUI>();
    box->m_DataStorage = &storage;
    box->m_Contents = &contents;
    // The counts run 10, 11, 12 and so on, all different, so the coins paid show which box was
    // opened.
    for (int i = 0; i < RandomBoxUI::kBoxes; ++i) box->m_Rewards.push_back(Reward("coin", 10 + i));
    world.EndBuild();
    // With no turns left the box called here still opens and pays, and the count has to stay at 0
    // instead of going to -1.
    storage.m_RandomReward = 0;
    Run(0.1f);  // shuffled now
    // Read after the first frames because the shuffle moves the rewards. Read earlier, it would be
    // 13 whatever box 3 ends up holding.
    const int inside = box->m_Rewards[3].m_Count;
    box->BtnBox(3);
    box->BtnBox(5);  // a second box while the first opens does nothing
    Run(2.1f);
    EXPECT_EQ(storage.Coins, inside);
    EXPECT_EQ(storage.m_RandomReward, 0);
    // As long again, so that a late second payment or one from box 5 would show.
    Run(2.1f);
    EXPECT_EQ(storage.Coins, inside);
}

}  // namespace

// What a stop pays by the sector's kind: coins, gems, or powers into the stock.
TEST_F(RewardScene, AWheelStopPaysCoinsGemsOrPowersAsItsSectorSays) {
    // Five slots, so that index 3 exists: the power reward below adds its count of 2 to that slot.
    storage.PowerCounts = ScriptableObjects::MakeIndexArray({0, 0, 0, 0, 0});
    ScriptableObjects::RewardData power = Reward("power", 2);
    power.m_Power = 3;
    struct Case {
        ScriptableObjects::RewardData reward;
        int coins, gems, powerShots;
    } cases[] = {{Reward("coin", 25), 25, 0, 0}, {Reward("gem", 5), 0, 5, 0}, {power, 0, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.m_Type);
        // Amounts go back to zero so that a case measures its own pay. The store is not cleared,
        // so the power case also shows that the 5 gems saved by the case before it are overwritten
        // with 0.
        storage.Coins = storage.Gems = 0;
        (*storage.PowerCounts)[3] = 0;
        contents.m_WheelRewards.assign(6, c.reward);
        storage.m_RewardWheelCount = 1;
        world.BeginBuild();
        auto* wheel = world.CreateGameObject("RewardWheelUI")->AddComponent<RewardWheelUI>();
        wheel->m_DataStorage = &storage;
        wheel->m_Contents = &contents;
        world.EndBuild();
        Run(0.1f);
        wheel->StartSpin();
        while (wheel->m_IsSpinning) Run(0.1f);
        EXPECT_EQ(storage.Coins, c.coins);
        EXPECT_EQ(storage.Gems, c.gems);
        EXPECT_EQ(store.GetInt("Gems", -1), c.gems) << "saved with the spin";
        EXPECT_EQ((*storage.PowerCounts)[3], c.powerShots);
        // The finished wheel is removed, and frames are run, before the next case builds another
        // of the same name.
        world.Destroy(&wheel->gameObject());
        Run(0.1f);
    }
}
