// What the menus offer, played through the game binary from the menu scene with
// a seeded store: achievements counted where the player does what they say,
// gems kept and paid, powers sold for gems, the stadium screen and the store
// selling items and choosing the ones the match options open on, and the
// options kept across a visit to the coin shop.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/store/SealedInt.h"
#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Play;
using gamerun::Run;
using gamerun::Store;

void Seed(const std::filesystem::path& dir, std::initializer_list<std::pair<const char*, int>> ints,
          int coins = 0, int gems = 0) {
    Store s(dir);
    s.kv.SetInt("m_NotFirstTimeInGame", 1);
    for (auto& [k, v] : ints) s.kv.SetInt(k, v);
    engine::SealedInt::Seal(s.kv, "Coins", coins);
    engine::SealedInt::Seal(s.kv, "Gems", gems);
    s.kv.Flush();
}

std::string Counter(int i) { return "AchievementCounter_" + std::to_string(i); }
std::string Achieved(int i) { return "AchievementAchieved_" + std::to_string(i); }

// The shipped achievements, by what they count.
constexpr int kPurchase = 0, kGoals = 1, kWins = 2, kFriendlies = 3, kAllBalls = 5, kVideos = 8, kStadium = 9;

// Menu -> teams -> squad -> options -> a friendly whose goals come from the
// developer command `ball` (side 1 plays towards +x in the first half); the
// run ends on the end screen.
std::string FriendlyScript(int goals) {
    std::ostringstream s;
    s << "1.0 click BtnFriendly\n2.5 click BtnNext\n4.0 click BtnNext\n5.5 click BtnNext\n"
         "8.0 click BtnSkip\n9.0 state Play\n";
    for (int goal = 0; goal < goals; ++goal) s << 12 + 12 * goal << " ball 19.6 1.5 2.2 12 0 0\n";
    return s.str();
}

TEST(Achievements, AFinishedFriendlyCountsTheUsersGoalsTheWinAndTheFriendly) {
    auto dir = FreshDir("ach-friendly");
    Seed(dir, {});
    auto r = Play(dir, FriendlyScript(5),
                  "--scene MainMenu --autopilot --difficulty easy --dt 0.05 --seconds 600");
    ASSERT_EQ(r.code, 0) << r.output;
    auto last = r.LastScreens();
    ASSERT_NE(std::find(last.begin(), last.end(), "MatchEndMenuUI"), last.end());
    const auto& score = r.frames.back()["score"];
    const int user = score[0], other = score[1];
    ASSERT_GT(user, other) << "the goals put in win the match";
    Store s(dir);
    EXPECT_EQ(s.Int(Counter(kGoals)), std::min(user, 10));
    EXPECT_EQ(s.Int(Counter(kWins)), 1);
    EXPECT_EQ(s.Int(Counter(kFriendlies)), 1);
    EXPECT_EQ(s.Int("Coins"), 50) << "counted in the commit that pays the match";
}

// Items bought on the stadium screen and in the store count as purchases (a
// ball towards all balls, a stadium as a new one) and become the choices the
// match options open on; a footballer bought on the squad screen counts too.
TEST(Achievements, PurchasesCountAndBoughtItemsBecomeTheSavedChoices) {
    auto dir = FreshDir("ach-buy");
    Seed(dir, {}, 2000);
    const std::string script =
        "1.0 click BtnStadium\n"
        "2.0 click Shelf_ball/BtnNext\n2.2 click Shelf_ball/BtnBuy\n2.8 click yes\n"
        "3.5 click Shelf_stadium/BtnNext\n3.7 click Shelf_stadium/BtnBuy\n4.3 click yes\n"
        "4.6 click Shelf_stadium/BtnBuy\n"  // owned now: no button, no second payment
        "5.0 click BtnStore\n6.0 click SelectTab_1\n"
        "6.5 click Shelf_ball/BtnNext\n6.7 click Shelf_ball/BtnBuy\n7.3 click yes\n"
        "7.6 click Shelf_ball/BtnNext\n7.8 click Shelf_ball/BtnBuy\n8.4 click yes\n"
        "8.8 click Shelf_ball/BtnPrev\n9.0 click Shelf_ball/BtnPrev\n9.2 click Shelf_ball/BtnChoose\n";
    auto r = Play(dir, script, "--scene MainMenu --seconds 10");
    ASSERT_EQ(r.code, 0) << r.output;
    {
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), 2000 - 150 - 300 - 250 - 400);
        for (int b = 1; b < 4; ++b) EXPECT_EQ(s.Int("BallUnlock_" + std::to_string(b)), 1) << b;
        EXPECT_EQ(s.Int("StadiumUnlock_1"), 1);
        EXPECT_EQ(s.Int(Achieved(kPurchase)), 1);
        EXPECT_EQ(s.Int(Counter(kAllBalls)), 4);
        EXPECT_EQ(s.Int(Achieved(kAllBalls)), 1);
        EXPECT_EQ(s.Int(Achieved(kStadium)), 1);
        EXPECT_EQ(s.Int("m_ChosenStadium"), 1) << "the stadium bought";
        EXPECT_EQ(s.Int("m_ChosenBall"), 1) << "the ball chosen after the last purchase";
    }
    EXPECT_TRUE(r.Logged("ItemShelf: chose ball 1"));

    // The options open on the saved choices, and a match started there saves
    // what it was played with.
    r = Play(dir,
             "1.0 click BtnFriendly\n2.5 click BtnNext\n4.0 click BtnNext\n5.5 click BtnPrev_ball\n6.0 click "
             "BtnNext\n",
             "--scene MainMenu --seconds 7");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("MatchOptionMenu: the match: 5 min, limit 0, ball 0, stadium 1, floor 0"));
    EXPECT_EQ(Store(dir).Int("m_ChosenBall", -1), 0) << "the ball last used";

    // A footballer bought on the squad screen.
    auto fresh = FreshDir("ach-buy-player");
    Seed(fresh, {}, 500);
    r = Play(fresh, "1.0 click BtnPlayerSquad\n2.5 click Player_5\n3.0 click PurchaseSoccerPanelPlayer\n",
             "--scene MainMenu --seconds 4");
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(fresh);
    EXPECT_EQ(s.Int("PlayerUnlock_5"), 1);
    EXPECT_EQ(s.Int(Counter(kPurchase)), 1);
    EXPECT_EQ(s.Int(Counter(kStadium)), 0);
}

// The fifth video completes the video achievement; its reward is 10 gems,
// kept in the store and spent on powers in the coin shop.
TEST(Gems, AVideoAchievementPaysGemsThatBuyPowers) {
    auto dir = FreshDir("gems-powers");
    Seed(dir, {{Counter(kVideos).c_str(), 4}});
    const std::string script =
        "0.5 click BtnShowRewardsPanel\n1.0 click Btn_FreeCoin\n1.8 click watchvideo\n"
        "3.0 click BtnExitRewardsPanel\n3.5 click BtnAchievements\n4.5 click Achievement_8/BtnGetReward\n"
        "5.0 click BtnClose\n5.5 click CoinPanel/ShowCoinShopUI_1\n6.5 click BtnTab_3\n"
        "7.0 click BtnBuyPower_0\n7.2 click BtnBuyPower_0\n7.4 click BtnBuyPower_1\n"
        "7.6 click BtnBuyPower_2\n";  // 10 - 3 - 3 - 4 = 0 gems left: not enough for this one
    auto r = Play(dir, script, "--scene MainMenu --seconds 9");
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    EXPECT_EQ(s.Int(Achieved(kVideos)), 1);
    EXPECT_EQ(s.Int("AchievementGotReward_8"), 1);
    EXPECT_EQ(s.Int("Coins"), 50);
    EXPECT_EQ(s.Int("Gems", -1), 0);
    EXPECT_EQ(engine::SealedInt::Read(s.kv, "Gems").status, engine::SealedReading::Status::Intact);
    EXPECT_EQ(s.Int("PowerCounts-0"), 2);
    EXPECT_EQ(s.Int("PowerCounts-1"), 1);
    EXPECT_EQ(s.Int("PowerCounts-2"), 0);
    EXPECT_TRUE(r.Logged("CoinShopUI: power 2 costs 4 gems; the balance is 0"));
}

// Gems are sealed like the coins: an edited balance gives back the last one
// the game saved.
TEST(Gems, AnEditedBalanceFallsBackToItsSealedCopy) {
    auto dir = FreshDir("gems-edited");
    Seed(dir, {}, 0, 30);
    {
        Store s(dir);
        s.kv.SetInt("Gems", 9999);
        s.kv.Flush();
    }
    auto r = Play(dir, "0.5 click CoinPanel/ShowCoinShopUI_1\n1.5 click BtnTab_3\n2.0 click BtnBuyPower_4\n",
                  "--scene MainMenu --seconds 3");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(
        r.Logged("\"Gems\" = 9999 was changed outside the game (it fails its check value); using the "
                 "last checked balance 30"));
    EXPECT_EQ(Store(dir).Int("Gems"), 27);
}

// Every spin of the wheel that stops on the gem sector pays its gems.
TEST(Gems, TheWheelsGemSectorPaysGems) {
    auto dir = FreshDir("gems-wheel");
    Seed(dir, {{"m_RewardWheelCount", 12}});
    std::string script;
    for (int i = 0; i < 12; ++i)
        script += std::to_string(0.5 + 8 * i) + " show RewardWheelUI\n" + std::to_string(0.7 + 8 * i) +
                  " click BtnSpin\n" + std::to_string(7.5 + 8 * i) + " click BtnBack\n";
    auto r = Play(dir, script, "--scene MainMenu --seconds 100 --seed 2");
    ASSERT_EQ(r.code, 0) << r.output;
    int gems = 0, spins = 0;
    for (const auto& line : r.Log()) {
        spins += line.rfind("RewardWheelUI: stopped on sector", 0) == 0;
        if (line.rfind("RewardWheelUI: sector 3 pays", 0) == 0) gems += 5;
    }
    Store s(dir);
    EXPECT_EQ(spins, 12);
    EXPECT_GT(gems, 0) << "this seed stops on the gem sector at least once";
    EXPECT_EQ(s.Int("Gems"), gems);
    EXPECT_EQ(s.Int(Achieved(6)), 1) << "ten spins";
}

// The options' "+" goes to the coin shop's powers; closing the shop comes back
// to the options as they were left, and a power bought there can be marked.
TEST(MatchOptions, TheCoinShopsCloseComesBackToTheSetupAsItWasLeft) {
    auto dir = FreshDir("options-plus");
    Seed(dir, {{"PowerCounts-3", 1}, {"BallUnlock_2", 1}}, 0, 5);
    const std::string script =
        "1.0 click BtnFriendly\n2.5 click BtnNext\n4.0 click BtnNext\n"
        "5.5 click BtnTimePrev\n5.7 click BtnScoreNext\n5.9 click BtnScoreNext\n"
        "6.1 click BtnNext_ball\n6.3 click BtnNext_ball\n6.5 click BtnPower_3\n6.7 click BtnAdd\n"
        "7.7 click BtnBuyPower_0\n8.0 click BtnClose\n"
        "9.0 click BtnPower_0\n9.5 click BtnNext\n";
    auto r = Play(dir, script, "--scene MainMenu --seconds 11");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(
        r.Logged("MatchOptionMenu: back from the coin shop: 3 min, limit 2, ball 2, stadium 0, floor 0"));
    EXPECT_TRUE(r.Logged("MatchOptionMenu: the match: 3 min, limit 2, ball 2, stadium 0, floor 0"));
    EXPECT_TRUE(r.Logged("PowerSelectPanel: back with powers 3, -1"));
    EXPECT_EQ(r.frames.back()["scene"], "Court1");
    Store s(dir);
    EXPECT_EQ(s.Int("PowerCounts-0"), 1);
    EXPECT_EQ(s.Int("Gems"), 2);
}

}  // namespace

// Short of coins, a shelf's buy asks to go to the coin shop, whose close comes
// back to the screen the shelf is on; nothing is paid or owned.
TEST(ItemShelves, ShortOfCoinsTheCoinShopAndBackToTheShelf) {
    auto dir = FreshDir("shelf-short");
    Seed(dir, {}, 100);
    auto r = Play(
        dir,
        "1.0 click BtnStadium\n2.0 click Shelf_ball/BtnNext\n2.2 click Shelf_ball/BtnBuy\n2.8 click yes\n"
        "3.8 click BtnClose\n",
        "--scene MainMenu --seconds 5");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Opened("CoinShopUI"));
    EXPECT_EQ(r.LastScreens(), std::vector<std::string>{"StadiumUI"});
    Store s(dir);
    EXPECT_EQ(s.Int("Coins"), 100);
    EXPECT_EQ(s.Int("BallUnlock_1"), 0);
    EXPECT_EQ(s.Int(Counter(kPurchase)), 0);
}
