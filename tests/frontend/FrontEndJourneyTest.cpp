// A player's way through the menus, from the main menu, with the game binary:
// what reaches the match and what the store keeps.
#include <gtest/gtest.h>

#include "engine/store/SealedInt.h"
#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Play;
using gamerun::Store;

// Puts a coin balance into a fresh data directory, runs the game on a script of timed clicks, then
// opens the same store again to see what was kept. The balances match the prices exactly, so a
// final 0 shows that each purchase was charged once and that having just enough is enough. The
// store opened for seeding is closed on return, before the game starts.
void SeedCoins(const std::filesystem::path& dir, int coins) {
    Store s(dir);
    engine::SealedInt::Seal(s.kv, "Coins", coins);
    s.kv.Flush();
}

// The last of these clicks comes at 1.5 s, so the lines a test adds start later than that.
constexpr const char* kToOptions = "0.5 click BtnFriendly\n1.0 click BtnNext\n1.5 click BtnNext\n";

TEST(FrontEndJourney, AFriendlyInABoughtStadiumWithAChosenLength) {
    auto dir = FreshDir("journey-friendly");
    SeedCoins(dir, 300);  // exactly the second stadium's price
    auto r = Play(dir,
                  std::string(kToOptions) +
                      "2.0 click BtnNext_court\n2.2 click BtnPurchase_field\n2.5 click yes\n"
                      "3.0 click BtnTimeNext\n3.5 click BtnNext\n",
                  "--scene MainMenu --seconds 6");
    ASSERT_EQ(r.code, 0) << r.output;
    // A click that finds no button logs this line, so its absence shows that the whole script hit
    // its targets.
    EXPECT_FALSE(r.Logged("click: no button")) << r.output;
    ASSERT_FALSE(r.frames.empty());
    EXPECT_EQ(r.frames.back()["scene"], "Court2");
    // The time is in seconds: 10 x 60 = 600.
    EXPECT_EQ(r.frames.back()["matchTime"], 600) << "ten minutes chosen";
    Store s(dir);
    EXPECT_EQ(s.Int("Coins", -1), 0);
    // Keys count from 0, so the second stadium is number 1.
    EXPECT_EQ(s.Int("StadiumUnlock_1"), 1);
}

TEST(FrontEndJourney, ABallBoughtWithExactlyEnoughCoinsStaysOwnedAfterARestart) {
    auto dir = FreshDir("journey-ball");
    SeedCoins(dir, 150);
    const std::string buy =
        std::string(kToOptions) + "2.0 click BtnNext_ball\n2.2 click BtnPurchase_ball\n2.5 click yes\n";
    auto r = Play(dir, buy, "--scene MainMenu --seconds 3");
    ASSERT_EQ(r.code, 0) << r.output;
    {
        // The block closes this store before the second run opens the same directory.
        Store s(dir);
        EXPECT_EQ(s.Int("Coins", -1), 0);
        EXPECT_EQ(s.Int("BallUnlock_1"), 1);
    }
    // The options open on the ball bought: owned, it has no buy button.
    r = Play(dir, std::string(kToOptions) + "2.2 click BtnPurchase_ball\n", "--scene MainMenu --seconds 3");
    EXPECT_TRUE(r.Logged("click: no button BtnPurchase_ball")) << "owned: no buy button";
    EXPECT_EQ(Store(dir).Int("Coins", -1), 0);
}

TEST(FrontEndJourney, BuyUpgradeAndSwapFootballersInTheSquad) {
    auto dir = FreshDir("journey-squad");
    // 235 - 230 leaves 5, and the upgrade takes that to 0. The second purchase click, 0.05 s after
    // the first, must cost nothing.
    SeedCoins(dir, 235);  // footballer 5 costs 230, its first upgrade 5
    auto r = Play(dir,
                  "0.5 click BtnPlayerSquad\n1.0 click Player_5\n1.3 click PurchaseSoccerPanelPlayer\n"
                  "1.35 click PurchaseSoccerPanelPlayer\n1.6 click BtnUpgradeLevel\n"
                  "2.0 click BtnSelectTeamPlayer_0\n2.2 click Player_2\n2.6 click BtnNext\n",
                  "--scene MainMenu --seconds 3");
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    EXPECT_EQ(s.Int("Coins", -1), 0) << "bought once, upgraded once";
    EXPECT_EQ(s.Int("PlayerUnlock_5"), 1);
    EXPECT_EQ(s.Int("PlayerLevel_5"), 1);
    // Both places are checked, so that footballer 2 copied into place 0 without the exchange would
    // fail.
    EXPECT_EQ(s.Int("m_PlayersSavedNumber0"), 2) << "footballer 2 came from place 2";
    EXPECT_EQ(s.Int("m_PlayersSavedNumber2"), 5) << "and the bought one went there";
}

}  // namespace
