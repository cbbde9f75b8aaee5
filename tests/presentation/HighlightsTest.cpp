// The goals of a match shown again from its end screen.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

TEST(Highlights, EveryGoalIsShownAgainEachCanBeSkippedAndTheEndScreenComesBack) {
    auto dir = gamerun::FreshDir("highlights");
    // Seed 1 ends 2-2 after about 208 s; the end screen waits from then on.
    auto r = gamerun::Play(dir, "240 click BtnHighlights\n241 click BtnHighlights\n243 click BtnSkipHighlight\n",
                           "--scene Court1 --autopilot --set MatchMaxTime=3 --seconds 270");
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::string> shown;
    for (const auto& line : r.Log())
        if (line.rfind("Highlights:", 0) == 0) shown.push_back(line);
    const std::vector<std::string> expected = {"Highlights: goal 1 of 4 (0-1)", "Highlights: goal 2 of 4 (1-1)",
                                               "Highlights: goal 3 of 4 (2-1)", "Highlights: goal 4 of 4 (2-2)",
                                               "Highlights: done"};
    EXPECT_EQ(shown, expected) << "a second press while playing starts nothing";
    const auto& last = r.frames.back();
    EXPECT_EQ(last["state"], "End");
    EXPECT_EQ(last["score"], nlohmann::json::parse("[2,2]")) << "the replay changes nothing of the match";
    EXPECT_FALSE(r.Logged("click: no button BtnSkipHighlight"));
}

}  // namespace
