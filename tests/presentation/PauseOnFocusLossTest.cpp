// The match pauses, as its pause button does, when the window loses the focus
// or is minimised, or the application goes to the background; progress is
// saved at once. Script lines stand for the window's events.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

constexpr const char* kToPlay =
    "1.2 key down Return\n"
    "1.25 key up Return\n"
    "2.8 key down Z\n"
    "2.82 key up Z\n";

bool PausedAtEnd(const gamerun::Run& r) {
    return r.frames.back()["timeScale"] == 0 && r.LastScreens() == std::vector<std::string>{"PauseMenuUI"};
}

TEST(PauseOnFocusLoss, EachWayOfLeavingPausesTheMatchAndSavesProgress) {
    struct Case {
        const char* event;
        const char* args;
    } cases[] = {{"focus-lost", ""}, {"minimized", ""}, {"background", "--platform android"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto dir = gamerun::FreshDir("focus");
        gamerun::Run r = gamerun::Play(dir, std::string(kToPlay) + "3.5 window " + c.event + "\n",
                                       std::string("--seconds 4.5 ") + c.args);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(r.Logged("match paused: focus lost"));
        EXPECT_TRUE(r.Logged("match: focus lost, progress saved"));
        EXPECT_TRUE(PausedAtEnd(r));
        EXPECT_TRUE(gamerun::Store(dir).kv.HasKey("Coins")) << "the progress is in the store";
    }
    // Without leaving, nothing pauses and nothing was written yet: the save above is the focus loss's.
    auto dir = gamerun::FreshDir("focus-stay");
    gamerun::Run r = gamerun::Play(dir, kToPlay, "--seconds 4.5");
    EXPECT_EQ(r.frames.back()["timeScale"], 1);
    EXPECT_FALSE(gamerun::Store(dir).kv.HasKey("Coins"));
}

TEST(PauseOnFocusLoss, LeavingDuringTheIntroLeavesNoPauseForLater) {
    // The intro waits for Return: the player who pressed it is back, and the
    // match plays on from the kick-off.
    const std::string script = "0.5 window focus-lost\n" + std::string(kToPlay);
    gamerun::Run r = gamerun::Play(gamerun::FreshDir("focus-intro"), script, "--seconds 4.5");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("match: focus lost, progress saved"));
    EXPECT_FALSE(r.Logged("match paused: focus lost"));
    EXPECT_EQ(r.frames.back()["timeScale"], 1);
    EXPECT_EQ(r.frames.back()["state"], "Play");
}

TEST(PauseOnFocusLoss, LeavingWhileTheHudIsAwayPausesWhenItComesBack) {
    // The keys' goal run (a goal at about 6 s), then the focus goes during
    // the goal sequence: the pause comes with the kick-off that follows.
    std::string script = std::string(kToPlay) +
                         "3.6 key down UpArrow\n3.6 key down RightArrow\n5.0 key up UpArrow\n"
                         "5.3 key down X\n5.5 key up RightArrow\n5.6 key up X\n"
                         "7.0 window focus-lost\n";
    // The plain computer (Easy), whose keeper lets this run in.
    gamerun::Run r = gamerun::Play(gamerun::FreshDir("focus-goal"), script, "--seconds 11 --difficulty easy");
    ASSERT_EQ(r.code, 0) << r.output;
    bool lostInGoal = false;
    for (const auto& f : r.frames)
        for (const auto& l : f["log"])
            if (l == "match: focus lost, progress saved") lostInGoal = f["state"] == "Goal";
    EXPECT_TRUE(lostInGoal);
    EXPECT_TRUE(r.Logged("match paused: focus lost"));
    EXPECT_TRUE(PausedAtEnd(r));
}

}  // namespace
