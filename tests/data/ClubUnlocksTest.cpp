// Clubs won by cups, and achievements moved by deeds, on a small catalogue.
#include <gtest/gtest.h>

#include "data/AchievementDeeds.h"
#include "data/ClubUnlocks.h"
#include "data/Contents.h"

namespace {

using namespace ScriptableObjects;

// Kits 0 and 2 owned from the start, kit 3 bought; 1, 4 and 5 locked.
Contents Clubs() {
    Contents c;
    for (int i = 0; i < 6; ++i) c.m_Kits.push_back(std::make_unique<Kit>());
    c.m_Kits[0]->m_UnlockedAtStart = true;
    c.m_Kits[2]->m_UnlockedAtStart = true;
    c.m_Kits[3]->m_Unlocked = true;
    return c;
}

TEST(ClubUnlocks, EachCupWinUnlocksTheNextLockedClubInCatalogueOrder) {
    Contents c = Clubs();
    // Owned kits 0, 2 and 3 need no wins. The locked ones count up in catalogue order: kit 1 needs
    // one, kit 4 two, kit 5 three.
    const int wins[] = {0, 1, 0, 0, 2, 3};
    for (int kit = 0; kit < 6; ++kit) EXPECT_EQ(CupWinsToUnlock(c, kit), wins[kit]) << kit;
    EXPECT_EQ(CupWinsToUnlock(c, 6), 0) << "outside the catalogue";
    // The return value is the index of the kit just unlocked. With kit 1 owned, kit 4 becomes the
    // next, so kit 5 drops from three wins to two.
    EXPECT_EQ(UnlockNextClub(c), 1);
    EXPECT_EQ(CupWinsToUnlock(c, 5), 2);
    EXPECT_EQ(UnlockNextClub(c), 4);
    EXPECT_EQ(UnlockNextClub(c), 5);
    EXPECT_EQ(UnlockNextClub(c), -1) << "every club owned";
    EXPECT_EQ(NextLockedClub(c), -1);
}

TEST(AchievementDeeds, ADeedMovesEveryAchievementCountingItUpToItsTarget) {
    Contents c;
    c.m_Achievements.resize(3);
    c.m_Achievements[0].m_CountedWhen = deeds::kGoal;
    c.m_Achievements[0].CounterMax = 10;
    c.m_Achievements[1].m_CountedWhen = deeds::kAllBalls;
    c.m_Achievements[1].CounterMax = 4;
    c.m_Achievements[2].m_CountedWhen = deeds::kGoal;
    c.m_Achievements[2].CounterMax = 3;
    // One call feeds both goal achievements: the first goes from 0 to 4 of 10, while the third
    // stops at its target of 3 and is achieved.
    CountDeed(c, deeds::kGoal, 4);
    EXPECT_EQ(c.m_Achievements[0].Counter, 4);
    EXPECT_EQ(c.m_Achievements[2].Counter, 3);
    EXPECT_TRUE(c.m_Achievements[2].m_Achieved);
    CountDeed(c, deeds::kGoal, -2);
    EXPECT_EQ(c.m_Achievements[0].Counter, 4) << "no negative count";
    // ReachDeed raises the counter to a level instead of adding to it: 2 then 1 leaves 2, not 3,
    // and 9 is cut to the target of 4.
    ReachDeed(c, deeds::kAllBalls, 2);
    ReachDeed(c, deeds::kAllBalls, 1);
    EXPECT_EQ(c.m_Achievements[1].Counter, 2) << "never lowered";
    ReachDeed(c, deeds::kAllBalls, 9);
    EXPECT_EQ(c.m_Achievements[1].Counter, 4);
    EXPECT_TRUE(c.m_Achievements[1].m_Achieved);
    EXPECT_EQ(c.m_Achievements[0].Counter, 4) << "another deed";
}

}  // namespace
