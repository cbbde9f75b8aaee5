// The goals of a match shown again from its end screen.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

// The match is played twice with the same arguments. The first run tells when the end screen opens
// and what the score is; the second uses that time to place its clicks and that score to judge its
// log. This holds only while both runs play out alike.
TEST(Highlights, EveryGoalIsShownAgainEachCanBeSkippedAndTheEndScreenComesBack) {
    auto dir = gamerun::FreshDir("highlights");
    const std::string match = "--scene Court1 --autopilot --set MatchMaxTime=3";
    // First the match alone: when its end screen opens and how it ended.
    auto plain = gamerun::Play(dir, "", match);
    ASSERT_EQ(plain.code, 0) << plain.output;
    // A negative value means the screen was not seen yet, so only the first frame that lists it
    // sets the time.
    double end = -1;
    for (const auto& f : plain.frames)
        if (end < 0)
            for (const auto& s : f["screens"])
                if (s == "MatchEndMenuUI") end = f["time"].get<double>();
    ASSERT_GT(end, 0);
    const auto score = plain.frames.back()["score"];
    const int goals = score[0].get<int>() + score[1].get<int>();
    ASSERT_GE(goals, 2) << "the seed's match needs goals to show";

    auto at = [&](double dt) { return std::to_string(end + dt); };
    // The presses come 2 and 3 seconds after the end screen opens, the second while the highlights
    // are running, and the skip follows at 4. The run's length grows by 5 seconds per goal: two
    // goals give 18 seconds after the opening.
    auto r = gamerun::Play(dir,
                           at(2) + " click BtnHighlights\n" + at(3) + " click BtnHighlights\n" + at(4) +
                               " click BtnSkipHighlight\n",
                           match + " --seconds " + at(8 + 5.0 * goals));
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::string> shown;
    for (const auto& line : r.Log())
        if (line.rfind("Highlights:", 0) == 0) shown.push_back(line);
    // One line per goal and a closing one: two goals make three lines. A second press that started
    // the show over would add more.
    ASSERT_EQ(shown.size(), static_cast<size_t>(goals + 1))
        << "each goal once, a second press starts nothing";
    for (int i = 0; i < goals; ++i)
        EXPECT_EQ(
            shown[i].rfind("Highlights: goal " + std::to_string(i + 1) + " of " + std::to_string(goals), 0),
            0u)
            << shown[i];
    EXPECT_NE(shown[goals - 1].find("(" + std::to_string(score[0].get<int>()) + "-" +
                                    std::to_string(score[1].get<int>()) + ")"),
              std::string::npos)
        << "the last goal made the final score";
    EXPECT_EQ(shown.back(), "Highlights: done");
    EXPECT_EQ(r.frames.back()["state"], "End");
    EXPECT_EQ(r.frames.back()["score"], score) << "the replay changes nothing of the match";
}

}  // namespace
