// The game binary driven by keys alone: from the main menu to a friendly with
// arrows, Return and Escape, as a player without a mouse goes.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Play;

// "t key down K" and "t+0.05 key up K" for each key, 0.4 s apart from `start`.
std::string Keys(double start, std::initializer_list<const char*> keys) {
    std::ostringstream s;
    double t = start;
    for (const char* k : keys) {
        s << t << " key down " << k << "\n" << t + 0.05 << " key up " << k << "\n";
        t += 0.4;
    }
    return s.str();
}

// The first frame whose log has a line containing `part`, -1 when none.
int FrameLogging(const gamerun::Run& r, const std::string& part) {
    for (size_t i = 0; i < r.frames.size(); ++i)
        for (const auto& l : r.frames[i]["log"])
            if (l.get<std::string>().find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(KeyboardJourney, ArrowsReturnAndEscapeReachAFriendlyAndPauseIt) {
    auto dir = FreshDir("keys-friendly");
    // Show the ring, wander along the cards and back, open the friendly, go
    // back with Escape, open it again and take the three screens to the match;
    // there Return skips the intro and Escape pauses and resumes.
    auto r = Play(dir,
                  Keys(0.5, {"Return", "LeftArrow", "RightArrow", "Return", "Escape", "Return", "Return",
                             "Return", "Return"}) +
                      Keys(5.5, {"Return", "Escape", "Escape"}),  // skip the intro, pause, resume
                  "--scene MainMenu --seconds 8");
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_FALSE(r.frames.empty());
    for (const char* line :
         {"focus: MainMenuUI/BtnFriendly", "focus: MainMenuUI/BtnOfflineCup",
          "key press: MainMenuUI/BtnFriendly", "key back: TeamMenuUI/BtnBack", "focus: TeamMenuUI/BtnNext",
          "focus: MatchOptionsMenuUI/BtnNext", "key press: MatchOptionsMenuUI/BtnNext"})
        EXPECT_TRUE(r.Logged(line)) << line << "\n" << r.output;
    EXPECT_FALSE(r.Logged("key press: MainMenuUI/BtnOfflineCup")) << "Right came back before Return";
    EXPECT_LT(FrameLogging(r, "key back: TeamMenuUI/BtnBack"),
              FrameLogging(r, "focus: MatchOptionsMenuUI/BtnNext"));
    EXPECT_NE(r.frames.back()["scene"], "MainMenu") << "the match's stadium is loaded";

    // The two Escapes in the match: paused, then playing again.
    auto at = [&](double seconds) -> const nlohmann::json& {
        for (const auto& f : r.frames)
            if (f["realTime"].get<double>() >= seconds) return f;
        return r.frames.back();
    };
    const auto& paused = at(6.15);
    EXPECT_EQ(paused["timeScale"], 0);
    EXPECT_NE(std::find(paused["screens"].begin(), paused["screens"].end(), "PauseMenuUI"),
              paused["screens"].end());
    const auto& resumed = at(6.55);
    EXPECT_EQ(resumed["timeScale"], 1);
    EXPECT_EQ(std::find(resumed["screens"].begin(), resumed["screens"].end(), "PauseMenuUI"),
              resumed["screens"].end());
    EXPECT_NE(r.frames.back()["state"], "MatchIntro") << "Return skipped the intro";
}

TEST(KeyboardJourney, EscapeOnTheMainMenuAsksBeforeLeaving) {
    auto dir = FreshDir("keys-exit");
    auto r = Play(dir, Keys(0.5, {"Escape"}), "--scene MainMenu --seconds 2");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("key back: MainMenuUI/BtnExit")) << r.output;
    auto last = r.LastScreens();
    EXPECT_NE(std::find(last.begin(), last.end(), "UIMessage_A"), last.end()) << "the exit question is open";
    EXPECT_NE(std::find(last.begin(), last.end(), "MainMenuUI"), last.end());
}

// Escape (or pad B) on a question closes it without an answer: the exit
// question's "no" leaves the game, so twice Escape from the menu stays.
TEST(KeyboardJourney, TwiceEscapeOrPadBFromTheMenuStaysInTheGame) {
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"keys", Keys(0.5, {"Escape", "Escape"})},
        {"pad",
         "0.2 pad 1 plug\n0.5 pad 1 down East\n0.55 pad 1 up East\n0.9 pad 1 down East\n"
         "0.95 pad 1 up East\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir(std::string("keys-twice-") + c.name);
        auto r = Play(dir, c.script, "--scene MainMenu --seconds 2");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(r.Logged("key back: MainMenuUI/BtnExit")) << r.output;
        EXPECT_TRUE(r.Logged("key back: UIMessage_A closed")) << r.output;
        EXPECT_FALSE(r.Logged("quit requested")) << r.output;
        EXPECT_FALSE(r.Logged("key back: UIMessage_A/no"));
        auto last = r.LastScreens();
        EXPECT_EQ(std::find(last.begin(), last.end(), "UIMessage_A"), last.end()) << "the question is closed";
        EXPECT_NE(std::find(last.begin(), last.end(), "MainMenuUI"), last.end());
    }
}

}  // namespace
