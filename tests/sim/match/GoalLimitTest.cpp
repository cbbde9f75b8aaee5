// The goal limit played through the game binary: a side that reaches it ends
// the match as full time does, and the end screen and the cup take the score
// as final; 0 is no limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/store/SealedInt.h"
#include "tests/support/GameRun.h"

namespace {

using gamerun::Store;

// A goal every 12 s from 3 s on: into the computer's net, or the user's own.
std::string Goals(int count, bool intoComputersNet, double from = 3) {
    std::ostringstream s;
    for (int g = 0; g < count; ++g)
        s << from + 12 * g
          << (intoComputersNet ? " ball 19.6 1.5 2.2 12 0 0\n" : " ball -19.6 1.5 2.2 -12 0 0\n");
    return s.str();
}

bool EndsOnTheEndScreen(const gamerun::Run& r) {
    const auto last = r.LastScreens();
    return r.frames.back()["state"] == "End" &&
           std::find(last.begin(), last.end(), "MatchEndMenuUI") != last.end();
}

TEST(GoalLimit, AFriendlyEndsWhenASideReachesItAndIsPaidOnThatScore) {
    struct Case {
        const char* name;
        int limit;
        bool ends;
        int score;
    };
    for (const Case c : {Case{"limit 2", 2, true, 2}, Case{"no limit", 0, false, 3}}) {
        SCOPED_TRACE(c.name);
        const auto dir = gamerun::FreshDir("goal-limit");
        // The autopilot kicks off for the user: every goal is followed by play.
        const gamerun::Run r =
            gamerun::Play(dir, "1.2 key down Return\n1.25 key up Return\n2 state Play\n" + Goals(3, true),
                          "--autopilot --difficulty easy --set m_MatchMode=1 --set MatchMaxScore=" +
                              std::to_string(c.limit) + " --seconds 36");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(r.frames.back()["score"][0], c.score);
        EXPECT_EQ(EndsOnTheEndScreen(r), c.ends);
        EXPECT_EQ(r.Logged("match: the goal limit 2 is reached"), c.ends);
        if (c.ends) {
            EXPECT_EQ(engine::SealedInt::Read(Store(dir).kv, "Coins").value, 50) << "a win's pay";
        }
        std::filesystem::remove_all(dir);
    }
}

// The limit chosen on the options screen of a cup match: one goal ends it,
// and the cup saves that result (won: the next round; lost: out).
TEST(GoalLimit, ACupMatchEndsOnTheLimitChosenOnTheOptionsAndTheCupKeepsTheResult) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        const auto dir = gamerun::FreshDir("goal-limit-cup");
        {
            Store s(dir);
            s.kv.SetInt("m_NotFirstTimeInGame", 1);
            s.kv.Flush();
        }
        const std::string args = "--scene MainMenu --autopilot --difficulty easy --dt 0.05 ";
        const std::string toOptions = "1.0 click BtnOfflineCup\n2.5 click BtnNext\n";
        ASSERT_EQ(gamerun::Play(dir, toOptions, args + "--seconds 4").code, 0);  // the cup is made
        const std::string script = toOptions +
                                   "3.5 click BtnScoreNext\n4.0 click BtnNext\n6.5 click BtnSkip\n" +
                                   "7.5 state Play\n" + Goals(2, won, 10);
        const gamerun::Run r = gamerun::Play(dir, script, args + "--seconds 40");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(EndsOnTheEndScreen(r));
        EXPECT_EQ(r.frames.back()["score"][won ? 0 : 1], 1) << "the second ball came after the end";
        EXPECT_EQ(r.frames.back()["score"][won ? 1 : 0], 0);
        Store s(dir);
        EXPECT_EQ(s.Int("OfflineCup_Level"), won ? 1 : 0);
        EXPECT_EQ(s.Int("OfflineCup_PlayerEliminated"), won ? 0 : 1);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
