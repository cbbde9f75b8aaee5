// The coin economy played through the game binary from the menu scene with a
// seeded store: no offer pays beyond its limit, nothing paid is lost however
// the player leaves, and every operation reaches the store file whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/store/SealedInt.h"
#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Play;
using gamerun::Run;
using gamerun::Store;

struct Text {
    const char* key;
    const char* value;
};

void Seed(const std::filesystem::path& dir, std::initializer_list<std::pair<const char*, int>> ints,
          std::initializer_list<Text> texts = {}, int coins = 0) {
    Store s(dir);
    for (auto& [k, v] : ints) s.kv.SetInt(k, v);
    for (const Text& t : texts) s.kv.SetString(t.key, t.value);
    engine::SealedInt::Seal(s.kv, "Coins", coins);
    s.kv.Flush();
}

// The headless date-time starts at 2026-01-01 00:00 UTC, day 20454.
constexpr int kToday = 20454;
constexpr const char* kMenu = "--scene MainMenu --seconds 12";
const std::string kAndroid = " --platform android";

// The most screens of one name open at once in any frame.
int MostOpen(const Run& r, const std::string& screen) {
    int most = 0;
    for (const auto& f : r.frames) {
        int n = 0;
        for (const auto& s : f["screens"]) n += s == screen;
        most = std::max(most, n);
    }
    return most;
}

int Count(const Run& r, const std::string& part) {
    int n = 0;
    for (const auto& l : r.Log()) n += l.find(part) != std::string::npos;
    return n;
}

std::string Repeat(const std::string& line, double from, double step, int times) {
    std::ostringstream s;
    for (int i = 0; i < times; ++i) s << from + i * step << " " << line << "\n";
    return s.str();
}

// Every screen that pays a free-coin video keeps to four per period, on the
// desktop (paid at once) and on a phone (after the advert).
TEST(FreeCoins, FourVideosAPeriodWhicheverScreenPays) {
    struct Case {
        const char* name;
        std::string script, args;
    };
    const std::string shop = "0.5 click BtnStore\n0.8 click BtnTab_1\n";
    std::string menuVideos;  // a video every 8 s: the panel, the button, the box's answer
    for (int i = 0; i < 8; ++i)
        menuVideos += std::to_string(0.5 + 8 * i) + " click BtnShowRewardsPanel\n" +
                      std::to_string(1 + 8 * i) + " click Btn_FreeCoin\n" + std::to_string(1.8 + 8 * i) +
                      " click watchvideo\n";
    const Case cases[] = {
        {"coin shop, 40 presses", shop + Repeat("click BtnCoinPack_0", 1, 0.2, 40), "--seconds 12"},
        {"coin shop on a phone, 8 videos", shop + Repeat("click BtnCoinPack_0", 1, 6, 8),
         "--seconds 52" + kAndroid},
        {"main menu on a phone, 8 videos", menuVideos, "--seconds 66" + kAndroid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("free-coins");
        Seed(dir, {{"m_NotFirstTimeInGame", 1}});
        auto r = Play(dir, c.script, "--scene MainMenu " + c.args);
        ASSERT_EQ(r.code, 0) << r.output;
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), 200);
        EXPECT_EQ(s.Int("VideoCountSeen"), 4);
        EXPECT_FALSE(r.Logged("ReachedEnd")) << "the period the fourth started is not over";
    }
}

// The end of a match offers no free-coin video once the period's four are taken.
TEST(FreeCoins, TheEndOfAMatchKeepsToThePeriod) {
    auto dir = FreshDir("free-coins-end");
    Seed(dir, {{"m_NotFirstTimeInGame", 1}, {"VideoCountSeen", 4}},
         {{"time-free-coin-video", "2026-01-01T00:00:00Z"}});  // the period has just begun
    std::string script =
        "1 click BtnFriendly\n2.5 click BtnNext\n4 click BtnNext\n5.5 click BtnNext\n8 click BtnSkip\n";
    script += Repeat("click BtnFreeCoin", 300, 2, 100);
    auto r = Play(dir, script, "--scene MainMenu --autopilot --dt 0.05 --seconds 500");
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(r.Opened("MatchEndMenuUI"));
    EXPECT_FALSE(r.Logged("free-coin video not paid")) << "no button to press at all";
    Store s(dir);
    EXPECT_EQ(s.Int("VideoCountSeen"), 4);
    const auto& score = r.frames.back()["score"];
    const int pay = score[0] > score[1] ? 50 : score[0] == score[1] ? 20 : 10;
    EXPECT_EQ(s.Int("Coins"), pay) << "the match's pay alone";
}

// A period that is over starts again with the count and its timer saved
// together, so that the offer the menu showed is still there after a restart.
TEST(FreeCoins, APeriodOverIsSavedWithItsCount) {
    auto dir = FreshDir("free-coins-over");
    Seed(dir, {{"VideoCountSeen", 4}});  // no timer row: the period is long over
    auto r = Play(dir, "", "--scene MainMenu --seconds 3");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("ReachedEnd"));
    {
        Store s(dir);
        EXPECT_EQ(s.Int("VideoCountSeen", -1), 0);
        EXPECT_TRUE(s.kv.HasKey("time-free-coin-video"));
    }
    r = Play(dir, "0.5 click BtnShowRewardsPanel\n1 click Btn_FreeCoin\n1.8 click watchvideo\n", kMenu);
    EXPECT_FALSE(r.Logged("click ignored: Btn_FreeCoin"));
    Store s(dir);
    EXPECT_EQ(s.Int("Coins"), 50);
    EXPECT_EQ(s.Int("VideoCountSeen"), 1);
}

// A video watched to the end pays once into saved progress, whatever screen
// the player has gone to meanwhile.
TEST(RewardedVideo, PaysWhenTheScreenThatAskedHasClosed) {
    struct Case {
        const char* name;
        std::string ask;
        const char* key;
        int value;
    };
    const Case cases[] = {
        // (The timers of a fresh store are at their end once the first second is over.)
        {"free coins from the menu",
         "1.5 click BtnShowRewardsPanel\n2 click Btn_FreeCoin\n2.8 click watchvideo\n", "Coins", 50},
        {"a wheel turn from the menu",
         "1.5 click BtnShowRewardsPanel\n2 click Btn_RewardWheel\n2.8 click watchvideo\n",
         "m_RewardWheelCount", 1},
        {"free coins from the coin shop", "1.5 click BtnStore\n1.8 click BtnTab_1\n2.8 click BtnCoinPack_0\n",
         "Coins", 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("video-gone");
        Seed(dir, {{"m_NotFirstTimeInGame", 1}});
        // The slow advert loads 6 s after the request; the player cancels the
        // waiting screen and leaves for the squad (through the menu).
        const std::string leave = "3.5 click BtnCancel\n4 click BtnClose\n4.5 click BtnPlayerSquad\n";
        auto r = Play(dir, c.ask + leave, "--scene MainMenu --seconds 16 --ads slow" + kAndroid);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(Count(r, "onReward"), 1);
        EXPECT_TRUE(r.Opened("SquadUI"));
        Store s(dir);
        EXPECT_EQ(s.Int(c.key), c.value);
    }
}

// One video request at a time, whichever button asks; no internet: one box.
TEST(RewardedVideo, ADoubleTapAsksForOneVideo) {
    struct Case {
        const char* name;
        std::string args;
        const char* screen;  // never two of them at once
        int coins;
    };
    const Case cases[] = {
        {"with internet", kAndroid, "AdvertUI", 10},
        {"without", kAndroid + " --network none", "UIMessage_A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("double-tap");
        Seed(dir, {{"m_DayNumInGame", 1}, {"DailyRewardLastDay", kToday}});
        auto r = Play(dir,
                      "0.5 show DailyRewardUI\n1 click Day_0/BtnGetReward\n1.05 click Day_0/BtnGetReward\n"
                      "1.6 click Day_0/BtnGetReward\n",
                      kMenu + c.args);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(MostOpen(r, c.screen), 1);
        Store s(dir);
        EXPECT_EQ(s.Int("Coins"), c.coins);
    }
}

// A timer or a last day stored later than now (a clock set back, an edited
// store) counts as now: no offer waits longer than its period.
TEST(RewardTimers, AStartLaterThanNowCountsAsNow) {
    auto dir = FreshDir("future");
    Seed(dir, {{"m_DayNumInGame", 1}, {"DailyRewardLastDay", kToday + 1500}},
         {{"time-reward-wheel-video", "2030-06-01T00:00:00Z"}});
    // Six hours and a minute on, the wheel's video is offered again.
    auto r = Play(dir, "1 clock +21660\n3 click BtnShowRewardsPanel\n3.5 click Btn_RewardWheel\n", kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("time-reward-wheel-video starts at 2030-06-01T00:00:00Z, later than now"));
    EXPECT_TRUE(r.Opened("UIMessage_B")) << "the wheel's video offer";
    EXPECT_TRUE(r.Logged("\"DailyRewardLastDay\" = 21954 is later than today (20454)"));
    EXPECT_EQ(Store(dir).Int("DailyRewardLastDay"), kToday);
    // The next calendar day brings the next reward.
    r = Play(dir, "", "--scene MainMenu --seconds 2 --date-time " + std::to_string((kToday + 1) * 86400));
    EXPECT_TRUE(r.Opened("DailyRewardUI"));
    EXPECT_EQ(Store(dir).Int("m_DayNumInGame"), 2);
}

// A spin that has started spends its turn, pays and counts once, however the
// wheel is closed; the wheel and the box never pile up hidden copies; a box
// that is opening pays when its screen is closed.
TEST(RewardWheel, ClosingDuringASpinStillSpendsPaysAndCountsOnce) {
    auto dir = FreshDir("wheel-close");
    Seed(dir, {{"m_RewardWheelCount", 1}, {"m_NotFirstTimeInGame", 1}});
    std::string script;
    for (int i = 0; i < 10; ++i)
        script += std::to_string(0.5 + i) + " show RewardWheelUI\n" + std::to_string(0.7 + i) +
                  " click BtnSpin\n" + std::to_string(0.8 + i) + " click BtnBack\n";
    auto r = Play(dir, script, kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    EXPECT_EQ(s.Int("m_RewardWheelCount", -1), 0);
    EXPECT_EQ(s.Int("AchievementCounter_6"), 1);
    int coins = 0;  // what the sector it stopped on pays (the gem sector: nothing kept)
    for (const auto& line : r.Log())
        if (line.rfind("RewardWheelUI: stopped on sector", 0) == 0)
            coins = std::stoi(line.substr(line.find('+')));
    EXPECT_EQ(s.Int("Coins"), coins);
    EXPECT_LE(MostOpen(r, "RewardWheelUI"), 1);
    auto last = r.LastScreens();
    EXPECT_EQ(std::count(last.begin(), last.end(), "RewardWheelUI"), 0);
}

TEST(RandomBox, ClosingWhileABoxOpensPaysIt) {
    auto dir = FreshDir("box-close");
    Seed(dir, {{"m_RandomReward", 1}, {"m_NotFirstTimeInGame", 1}});
    auto r = Play(dir, "0.5 show RandomBoxUI\n2 click BtnBox_3\n2.3 click BtnClose\n", kMenu);
    ASSERT_EQ(r.code, 0) << r.output;
    Store s(dir);
    EXPECT_EQ(s.Int("m_RandomReward", -1), 0);
    EXPECT_TRUE(r.Logged("RandomBoxUI: box 3 pays"));
}

// Values an edited store can hold are repaired at load, each with a line
// naming the key (and, for a wrong type, the type found and the value used),
// and the next save writes the repaired value.
TEST(SavedProgress, EditedCountersAndTypesAreRepairedAtLoad) {
    auto dir = FreshDir("repair");
    {
        Store s(dir);
        for (auto [k, v] : {std::pair{"VideoCountSeen", -100},
                            {"m_RewardWheelCount", -5},
                            {"m_RandomReward", 99999},
                            {"m_PowersVideoCountSeen", 70},
                            {"m_DayNumInGame", 77},
                            {"AchievementCounter_6", 500},
                            {"FloorUnlock_2", 2},
                            {"DailyRewardLastDay", kToday}})
            s.kv.SetInt(k, v);
        s.kv.SetFloat("BallUnlock_1", 1.0f);
        s.kv.SetFloat("m_ShoesNum", 2.5f);
        s.kv.SetInt("time-random-reward-video", 7);
        engine::SealedInt::Seal(s.kv, "Coins", 300);
        s.kv.SetString("Coins", "500");
        s.kv.Flush();
    }
    auto r = Play(dir, "0.5 click BtnMusicMute\n", "--scene MainMenu --seconds 1");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* line :
         {"stored \"VideoCountSeen\" = -100 is outside 0..4; using 0",
          "stored \"m_RewardWheelCount\" = -5 is outside 0..1000; using 0",
          "stored \"m_RandomReward\" = 99999 is outside 0..1000; using 1000",
          "stored \"m_PowersVideoCountSeen\" = 70 is outside 0..4; using 4",
          "stored \"m_DayNumInGame\" = 77 names no daily reward day; using 1",
          "stored \"AchievementCounter_6\" = 500 is outside 0..10; using 10",
          "stored \"m_ShoesNum\" holds a real (2.5), not an integer; using 0",
          "stored \"time-random-reward-video\" holds an integer (7), not a date-time text",
          "stored \"Coins\" holds a text ('500'), not an integer, so it was changed outside "
          "the game (it fails its check value); using the last checked balance 300"})
        EXPECT_TRUE(r.Logged(line)) << line;
    EXPECT_FALSE(r.Logged("\"Coins\" = 0")) << "the misleading form";
    Store s(dir);
    EXPECT_EQ(s.Int("VideoCountSeen", -1), 0);
    EXPECT_EQ(s.Int("m_RewardWheelCount", -1), 0);
    EXPECT_EQ(s.Int("m_RandomReward"), 1000);
    EXPECT_EQ(s.Int("m_DayNumInGame"), 1);
    EXPECT_EQ(s.Int("Coins"), 300);
    EXPECT_EQ(s.Int("BallUnlock_1"), 1) << "a real 1.0 is owned, written back as 1";
    EXPECT_EQ(s.Int("FloorUnlock_2"), 1) << "any number but 0 is owned";
}

// A cup match's result is saved with its pay when the match ends: leaving
// the end screen, or not (the game killed, the run stopped), changes nothing.
TEST(CupMatchEnd, TheResultIsSavedWithItsPayWhenTheMatchEnds) {
    struct Case {
        const char* name;
        double shotX, shotVx;  // a goal into the computer's net, or into the user's own
        int shots;
        int level, eliminated, coins;
    };
    const Case cases[] = {
        {"won", 19.6, 12, 5, 1, 0, 50},
        {"lost", -19.6, -12, 12, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir("cup-end");
        Seed(dir, {{"m_NotFirstTimeInGame", 1}});
        // The easiest computer, so that the goals put in decide the result.
        std::string args = "--scene MainMenu --autopilot --difficulty easy --dt 0.05 ";
        auto r = Play(dir, "1.0 click BtnOfflineCup\n2.5 click BtnNext\n", args + "--seconds 4");
        ASSERT_EQ(Store(dir).Int("OfflineCup_HaveSavedData"), 1);
        std::ostringstream s;
        s << "1.0 click BtnOfflineCup\n2.5 click BtnNext\n4.0 click BtnNext\n6.5 click BtnSkip\n7.5 state "
             "Play\n";
        for (int goal = 0; goal < c.shots; ++goal)
            s << 10 + 12 * goal << " ball " << c.shotX << " 1.5 2.2 " << c.shotVx << " 0 0\n";
        // No exit pressed: the run ends on the end screen.
        r = Play(dir, s.str(), args + "--seconds 600");
        ASSERT_EQ(r.code, 0) << r.output;
        auto last = r.LastScreens();
        ASSERT_NE(std::find(last.begin(), last.end(), "MatchEndMenuUI"), last.end());
        const auto& score = r.frames.back()["score"];
        ASSERT_EQ(score[0] > score[1], c.level == 1) << score;
        {
            Store st(dir);
            EXPECT_EQ(st.Int("OfflineCup_Level"), c.level);
            EXPECT_EQ(st.Int("OfflineCup_PlayerEliminated"), c.eliminated);
            EXPECT_EQ(st.Int("Coins"), c.coins);
        }
        // A restart shows what leaving the screen would have shown.
        r = Play(dir, "1.0 click BtnOfflineCup\n2.5 click BtnNext\n", args + "--seconds 4");
        if (c.eliminated) {
            EXPECT_TRUE(r.Logged("click: no button BtnNext")) << "the lost match is not offered again";
        } else {
            EXPECT_TRUE(r.Opened("MatchOptionsMenuUI")) << "the next round";
        }
        EXPECT_EQ(Store(dir).Int("OfflineCup_Level"), c.level);
    }
}

// SQLite's file change counter (header bytes 24..27) counts the commits of
// a store file in rollback-journal mode.
uint32_t Commits(const std::filesystem::path& dir) {
    std::ifstream f(dir / "progress.sqlite", std::ios::binary);
    unsigned char b[28] = {};
    f.read(reinterpret_cast<char*>(b), sizeof b);
    return uint32_t{b[24]} << 24 | uint32_t{b[25]} << 16 | uint32_t{b[26]} << 8 | b[27];
}

// Everything an operation pays, spends or moves reaches the file in one
// commit: the same run with and without the operation differ by one commit.
TEST(StoreCommits, EachPaymentIsOneCommit) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, int>> seed;
        std::string before, operation;
        const char* key;
        int value;
    };
    const std::string rewards = "1.5 click BtnShowRewardsPanel\n";
    const Case cases[] = {
        {"a wheel turn from a video",
         {},
         rewards + "2 click Btn_RewardWheel\n",
         "2.8 click watchvideo\n",
         "m_RewardWheelCount",
         1},
        {"a box turn from a video",
         {},
         rewards + "2 click Btn_RandomReward\n",
         "2.8 click watchvideo\n",
         "m_RandomReward",
         1},
        {"the fourth free-coin video",
         {{"VideoCountSeen", 3}},
         rewards + "2 click Btn_FreeCoin\n",
         "2.8 click watchvideo\n",
         "VideoCountSeen",
         4},
        {"the cup prize",
         {{"OfflineCup_HaveSavedData", 1},
          {"OfflineCup_Level", 3},
          {"OfflineCup_Teams1-0", 0},
          {"OfflineCup_Teams1-1", 1},
          {"OfflineCup_Teams1-2", 2},
          {"OfflineCup_Teams1-3", 3},
          {"OfflineCup_Teams1-4", 4},
          {"OfflineCup_Teams1-5", 5},
          {"OfflineCup_Teams1-6", 6},
          {"OfflineCup_Teams1-7", 7}},
         "1 click BtnOfflineCup\n",
         "2.5 click BtnReward\n",
         "Coins",
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t commits[2] = {};
        for (int withOperation = 0; withOperation < 2; ++withOperation) {
            auto dir = FreshDir("commits");
            {
                Store s(dir);
                s.kv.SetInt("m_NotFirstTimeInGame", 1);
                s.kv.SetInt("m_DayNumInGame", 1);
                s.kv.SetInt("DailyRewardLastDay", kToday);
                for (auto [k, v] : c.seed) s.kv.SetInt(k, v);
                s.kv.Flush();
            }
            const uint32_t seeded = Commits(dir);
            auto r = Play(dir, c.before + (withOperation ? c.operation : ""), "--scene MainMenu --seconds 5");
            ASSERT_EQ(r.code, 0) << r.output;
            commits[withOperation] = Commits(dir) - seeded;
            if (withOperation) {
                EXPECT_EQ(Store(dir).Int(c.key), c.value);
            }
        }
        EXPECT_EQ(commits[1] - commits[0], 1u);
    }
}

}  // namespace

namespace {

// A scripted click presses only what a tap could reach: not a button under a
// message box that covers it.
TEST(Clicks, AButtonUnderAMessageBoxIsNotPressed) {
    auto dir = FreshDir("covered");
    Seed(dir, {{"m_NotFirstTimeInGame", 1}});
    auto r = Play(dir, "1 click BtnDailyCup\n2.5 click BtnFriendly\n3 click exit\n4 click BtnFriendly\n",
                  "--scene MainMenu --seconds 5 --platform android --network none");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(Count(r, "click ignored: BtnFriendly"), 1) << "under the no-internet box";
    EXPECT_TRUE(r.Opened("TeamMenuUI")) << "pressed once the box is gone";
}

}  // namespace
