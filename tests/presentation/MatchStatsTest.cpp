// The figures the end-of-match screen shows side by side.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "match/GameControl.h"
#include "presentation/MatchStatsPanel.h"
#include "tests/support/GameRun.h"

namespace {

using Gameplay::MatchStatsPanel;

// Figures reads the counters straight from GameControl, so a bare world with no teams, ball or
// running frame is enough.
TEST(MatchStats, PossessionIsAPercentThatAddsUpToAHundred) {
    engine::World world;
    world.log.echo = false;
    auto* match = world.CreateGameObject("GameControl")->AddComponent<Gameplay::GameControl>();
    struct Case {
        float frames1, frames2;
        int percent1, percent2;
    };
    // With no possession counted yet both sides show 50, with no division by the zero total.
    // Otherwise each share is rounded: 1 against 2 is 33.3 and 66.7, shown as 33 and 67.
    for (Case c : {Case{0, 0, 50, 50}, Case{300, 100, 75, 25}, Case{1, 2, 33, 67}, Case{5, 0, 100, 0}}) {
        match->m_Stat_TeamPossession = {c.frames1, c.frames2};
        auto f = MatchStatsPanel::Figures(*match);
        EXPECT_EQ(f[MatchStatsPanel::Possession][0], c.percent1) << c.frames1 << ":" << c.frames2;
        EXPECT_EQ(f[MatchStatsPanel::Possession][1], c.percent2) << c.frames1 << ":" << c.frames2;
    }
    // No two of these pairs are equal, so a figure read from the wrong counter, or with the teams
    // swapped, fails.
    match->m_Stat_ShotCount = {4, 2};
    match->m_Stat_PassCount = {10, 12};
    match->m_Stat_TackleCount = {3, 5};
    match->m_Stat_FoulCount = {1, 0};
    auto f = MatchStatsPanel::Figures(*match);
    EXPECT_EQ(f[MatchStatsPanel::Shots], (std::array<int, 2>{4, 2}));
    EXPECT_EQ(f[MatchStatsPanel::Passes], (std::array<int, 2>{10, 12}));
    EXPECT_EQ(f[MatchStatsPanel::Tackles], (std::array<int, 2>{3, 5}));
    EXPECT_EQ(f[MatchStatsPanel::Fouls], (std::array<int, 2>{1, 0}));
}

}  // namespace

namespace {

TEST(MatchStats, TheEndScreenShowsThemOnItsStatisticsButton) {
    auto dir = gamerun::FreshDir("stats");
    // The clicks come at 260 and 261 seconds, late enough for the short match to have reached its
    // end screen. A click that finds no button leaves a log line, so the absence of that line is
    // the proof that each button was there.
    auto r = gamerun::Play(dir, "260 click BtnStats\n261 click BtnCloseStats\n",
                           "--scene Court1 --autopilot --set MatchMaxTime=3 --seconds 262");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Opened("MatchEndMenuUI"));
    EXPECT_FALSE(r.Logged("click: no button BtnStats"));
    EXPECT_FALSE(r.Logged("click: no button BtnCloseStats")) << "the panel opened with its close button";
}

}  // namespace
