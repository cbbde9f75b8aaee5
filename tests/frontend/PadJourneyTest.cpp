// The game binary driven by a gamepad alone, as a player on the sofa goes:
// from the main menu through the friendly's screens, the intro card, the
// kick-off, half time and every set piece to the end-of-match screen.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/GameRun.h"

namespace {

TEST(PadJourney, APadAlonePlaysAFriendlyFromTheMenuToTheEndScreen) {
    auto dir = gamerun::FreshDir("pad-friendly");
    std::ostringstream script;
    script << "0.2 pad 1 plug\n";
    // A every second: the first shows the focus, the next ones press the
    // focused button of each screen (the friendly, Next, Next, start), end the
    // intro, take the kick-off and each set piece, and continue at half time.
    for (int t = 1; t < 420; ++t) script << t << " pad 1 down South\n" << t << ".1 pad 1 up South\n";
    auto r = gamerun::Play(dir, script.str(), "--scene MainMenu --seconds 420");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* line : {"key press: MainMenuUI/BtnFriendly", "key press: TeamMenuUI/BtnNext",
                             "key press: MatchOptionsMenuUI/BtnNext", "match intro: ended by the pad",
                             "key press: HighlightsMenuUI/BtnResume"})
        EXPECT_TRUE(r.Logged(line)) << line << "\n" << r.output;
    EXPECT_TRUE(r.Opened("MatchEndMenuUI")) << "the match was played to its end";
    bool kickedOff = false;
    for (const auto& f : r.frames) kickedOff = kickedOff || f["state"] == "Play";
    EXPECT_TRUE(kickedOff);
}

}  // namespace
