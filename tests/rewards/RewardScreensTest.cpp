// The reward screens played through the game binary: what each pays, what
// it spends, and that nothing pays twice across a restart.
#include <gtest/gtest.h>

#include "engine/store/SealedInt.h"
#include "rewards/RewardWheelUI.h"
#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Play;
using gamerun::Store;

// Puts saved progress on disk before the game binary is started on the same directory. Plain
// counters go in with SetInt, but Coins goes through SealedInt::Seal and comes after the loop, so
// the coin count belongs in the last argument and not in the list. Left out, it is sealed as 0.
void Seed(const std::filesystem::path& dir, std::initializer_list<std::pair<const char*, int>> ints,
          int coins = 0) {
    Store s(dir);
    for (auto& [k, v] : ints) s.kv.SetInt(k, v);
    engine::SealedInt::Seal(s.kv, "Coins", coins);
    // Play is given just the directory, so the values have to be written out before the game
    // starts.
    s.kv.Flush();
}

// The run has to outlast the script and whatever its last click sets going. The latest click in
// these tests comes at 4.5 s, which leaves 7.5 s for a spin, a video or a timer to finish.
constexpr const char* kMenu = "--scene MainMenu --seconds 12";

TEST(RewardWheel, StopAngleGivesTheSector) {
    struct Case {
        float rotation;
        int sector;
    };
    // Six sectors of 60 degrees, counted after whole turns are taken off: 725 - 720 = 5 gives
    // sector 0, and 1079 - 720 = 359 gives sector 5. An edge belongs to the sector it opens, so
    // exactly 60 is already sector 1. A negative angle wraps upwards: -10 is 350, sector 5.
    for (Case c : {Case{725, 0}, Case{419, 0}, Case{1079, 5}, Case{60, 1}, Case{359.9f, 5}, Case{-10, 5}})
        EXPECT_EQ(RewardWheelUI::SectorOf(c.rotation), c.sector) << c.rotation;
}

TEST(RewardWheel, ASpinSpendsTheTurnAndPaysTheSectorItStopsOn) {
    auto dir = FreshDir("wheel");
    Seed(dir, {{"m_RewardWheelCount", 1}, {"m_NotFirstTimeInGame", 1}});
    // The second press comes half a second after the first, and just one turn was seeded.
    auto r = Play(dir, "0.5 show RewardWheelUI\n1 click BtnSpin\n1.5 click BtnSpin\n", kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    // The fallback of -1 tells a turn spent down to 0 from a key that was never saved.
    EXPECT_EQ(s.Int("m_RewardWheelCount", -1), 0);
    EXPECT_EQ(s.Int("AchievementCounter_6"), 1) << "one spin counted, the second press ignored";
    // The draw is random, so the expected pay is read back from the game's own log. With no such
    // line it stays 0, which fits a sector that pays nothing.
    int coins = 0;  // the sector's reward, from the line the result panel logs
    for (const auto& line : r.Log())
        if (line.rfind("this is +", 0) == 0) coins = std::stoi(line.substr(9));
    // An amount of 5 is told apart as gems by its number alone, so this holds while no coin sector
    // pays exactly 5.
    if (coins == 5) coins = 0;  // the gem sector pays nothing into saved progress
    EXPECT_EQ(s.Int("Coins"), coins);
}

TEST(RewardWheel, WithoutATurnTheSpinDoesNothing) {
    auto dir = FreshDir("wheel0");
    Seed(dir, {{"m_RewardWheelCount", 0}});
    auto r = Play(dir, "0.5 show RewardWheelUI\n1 click BtnSpin\n", kMenu);
    Store s(dir);
    EXPECT_EQ(s.Int("AchievementCounter_6"), 0);
    EXPECT_EQ(s.Int("Coins"), 0);
}

TEST(RandomBox, OneBoxOpensPaysAndSpendsOneTurn) {
    auto dir = FreshDir("box");
    Seed(dir, {{"m_RandomReward", 1}});
    // Box 5 is pressed half a second after box 3, while the first is still being dealt with. It
    // must neither pay nor take a second turn.
    auto r = Play(dir, "0.5 show RandomBoxUI\n2 click BtnBox_3\n2.5 click BtnBox_5\n", kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    EXPECT_EQ(s.Int("m_RandomReward", -1), 0);
    // What box 3 holds differs from run to run, so any of these totals passes. The 0 stands for a
    // box that adds no coins. A new coin amount in the box rewards has to be added here.
    const std::vector<int> possible = {0, 5, 10, 15, 20, 30, 60};
    EXPECT_NE(std::find(possible.begin(), possible.end(), s.Int("Coins")), possible.end()) << s.Int("Coins");
    auto last = r.LastScreens();
    EXPECT_EQ(std::find(last.begin(), last.end(), "RandomBoxUI"), last.end()) << "closed after paying";
}

TEST(DailyRewards, TodaysRewardIsTakenOnceEvenAfterARestart) {
    auto dir = FreshDir("daily");
    // The day number counts from 1 but the buttons count from 0, so day 1 makes Day_0 today's
    // reward and Day_1 tomorrow's.
    Seed(dir, {{"m_DayNumInGame", 1}});
    const std::string script =
        "0.5 show DailyRewardUI\n1 click Day_0/BtnGetReward\n1.5 click Day_1/BtnGetReward\n";
    auto r = Play(dir, script, kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("click: no button Day_1/BtnGetReward")) << "tomorrow is not reached yet";
    {
        // The inner block closes this Store before the second run opens the same directory.
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), 10);
        EXPECT_EQ(s.Int("DailyRewardGot_0"), 1);
        EXPECT_EQ(s.Int("m_GotDailyReward"), 1);
    }
    // The same script runs again on the same directory, so what the first run saved is all that
    // can tell the game the day was taken.
    r = Play(dir, script, kMenu);
    EXPECT_TRUE(r.Logged("click: no button Day_0/BtnGetReward")) << "the taken day shows no button";
    EXPECT_EQ(Store(dir).Int("Coins"), 10);
}

TEST(Achievements, ACompletedOneIsClaimedOnceEvenAfterARestart) {
    auto dir = FreshDir("ach");
    // Achievement 6 is seeded as reached but not yet claimed, achievement 1 as 3 steps along
    // without the achieved flag.
    Seed(dir, {{"AchievementCounter_6", 10}, {"AchievementAchieved_6", 1}, {"AchievementCounter_1", 3}});
    // Achievement 6 is pressed twice within one run, and the whole script is then played again
    // after a restart. Coins must read 50 both times, not 100 or more.
    const std::string script =
        "0.5 show AchievementsUI\n1 click Achievement_6/BtnGetReward\n"
        "1.2 click Achievement_6/BtnGetReward\n1.4 click Achievement_1/BtnGetReward\n";
    auto r = Play(dir, script, kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("click: no button Achievement_1/BtnGetReward")) << "3 of 10 is not claimable";
    {
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), 50);
        EXPECT_EQ(s.Int("AchievementGotReward_6"), 1);
        EXPECT_EQ(s.Int("AchievementCounter_1"), 3);
    }
    r = Play(dir, script, kMenu);
    EXPECT_EQ(Store(dir).Int("Coins"), 50);
}

// The free-coin video of the coin shop through every path of the advert provider.
TEST(RewardedVideo, EveryPathPaysExactlyWhatWasWatched) {
    struct Case {
        const char* name;
        std::string args;
        std::string extra;  // more script
        int coins;
        // A null here or in openedScreen means the row makes no claim about it, and the check
        // below is skipped.
        const char* logged;        // a line that must come
        const char* openedScreen;  // a screen that must have opened
        // Checked in both directions: a row with false fails if the waiting screen is still open
        // when the run ends.
        bool waitingOpenAtEnd;
    };
    const std::string android = " --platform android";
    const Case cases[] = {
        {"desktop pays at once", "", "", 50, nullptr, nullptr, false},
        {"pay", android + " --ads pay", "", 50, "onReward", "AdvertUI", false},
        {"carrier data", android + " --network carrier", "", 50, "onReward", "AdvertUI", false},
        {"closed early", android + " --ads close-early", "", 0, "onCloseAd", "UIMessage_A", false},
        // No advert came: the box says so rather than the waiting screen just going.
        {"request error", android + " --ads request-error", "", 0, nullptr, "UIMessage_A", false},
        {"show error", android + " --ads show-error", "", 0, "onError", "VideoWaitingUI", true},
        {"show error, cancelled", android + " --ads show-error", "4 click BtnCancel\n", 0, "onError", nullptr,
         false},
        {"slow, cancelled, loads anyway", android + " --ads slow", "2 click BtnCancel\n", 50, "onReward",
         "AdvertUI", false},
        {"no internet", android + " --network none", "", 0, nullptr, "UIMessage_A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("video");
        // The empty list still seals Coins at 0, so the total at the end is exactly what the video
        // paid.
        Seed(dir, {});
        // Through the menu's store button, which closes the menu (whose own
        // free-coin handler would pay too while it is open).
        auto r = Play(dir, "0.5 click BtnStore\n0.8 click BtnTab_1\n1 click BtnCoinPack_0\n" + c.extra,
                      std::string(kMenu) + c.args);
        ASSERT_EQ(r.code, 0) << r.output;
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), c.coins);
        // One video pays 50, so the number seen follows from the coins: 50 / 50 = 1, and 0 / 50 =
        // 0 for a video that was not watched to its reward.
        EXPECT_EQ(s.Int("VideoCountSeen"), c.coins / 50);
        if (c.logged) {
            EXPECT_TRUE(r.Logged(c.logged));
        }
        // Checked for the unpaid rows alone, since the desktop row pays 50 without naming an
        // advert callback.
        if (c.coins == 0) {
            EXPECT_FALSE(r.Logged("onReward"));
        }
        if (c.openedScreen) {
            EXPECT_TRUE(r.Opened(c.openedScreen));
        }
        auto last = r.LastScreens();
        EXPECT_EQ(std::find(last.begin(), last.end(), "VideoWaitingUI") != last.end(), c.waitingOpenAtEnd);
    }
}

TEST(CoinShop, TheFreeCoinOfferWaitsForItsTimerAfterFourVideos) {
    auto dir = FreshDir("shop");
    // Four videos already seen is the state in which the offer has to wait for its timer.
    Seed(dir, {{"VideoCountSeen", 4}});
    {
        Store s(dir);
        s.kv.SetString("time-free-coin-video", "2026-01-01T00:00:00Z");  // just restarted
        s.kv.Flush();
    }
    // The press at 2 s falls inside the wait. The clock then jumps 10801 s, one second over three
    // hours, and the last press comes 1.5 s later so that the timer has frames in which to notice.
    auto r = Play(dir,
                  "0.5 show CoinShopUI\n0.8 click BtnTab_1\n2 click BtnCoinPack_0\n"
                  "3 clock +10801\n4.5 click BtnCoinPack_0\n",
                  kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("click ignored: BtnCoinPack_0")) << "waiting: not interactable";
    Store s(dir);
    EXPECT_EQ(s.Int("Coins"), 50) << "available again once the timer ran out";
    // 1 and not 5: the four earlier videos stop counting once the wait is over, and this one is
    // the first of a new set.
    EXPECT_EQ(s.Int("VideoCountSeen"), 1);
}

}  // namespace
