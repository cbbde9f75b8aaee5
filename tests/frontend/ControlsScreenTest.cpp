// "ControlsUI" from the main menu and from the pause menu: a rebind waits for
// the next key pressed and is saved to the controls file at once; the next
// start reads it.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/GameRun.h"

namespace {

std::string ControlsFile(const std::filesystem::path& dir) {
    std::ifstream f(dir / "controls.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(ControlsScreen, FromTheMainMenuAKeyPressRebindsAndIsSaved) {
    auto dir = gamerun::FreshDir("controls-menu");
    std::string script =
        "0.5 click BtnControls\n"
        "1.0 click BtnRebind_4\n"  // Pass
        "1.2 key down F11\n"       // kept for the game: still waiting
        "1.25 key up F11\n"
        "1.5 key down Q\n"
        "1.55 key up Q\n"
        "2.0 click BtnRebind_5\n"  // Shoot, to Q: Pass takes Shoot's X
        "2.2 key down Q\n"
        "2.25 key up Q\n"
        "2.5 click BtnRebind_6\n"  // Sprint: Escape gives up
        "2.7 key down Escape\n"
        "2.75 key up Escape\n"
        "3.0 click BtnDeadZoneNext\n"
        "3.5 key down Escape\n"  // not waiting: closes the screen
        "3.55 key up Escape\n";
    gamerun::Run r = gamerun::Play(dir, script, "--scene MainMenu --seconds 4");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Opened("ControlsUI"));
    EXPECT_TRUE(r.Logged("ControlsUI: F11 is kept for the game"));
    EXPECT_TRUE(r.Logged("ControlsUI: Pass = Q"));
    EXPECT_TRUE(r.Logged("ControlsUI: Shoot = Q"));
    EXPECT_FALSE(r.Logged("ControlsUI: Sprint ="));
    bool openAfterGivingUp = false;
    for (const auto& f : r.frames)
        if (f["time"].get<double>() > 2.8 && f["time"].get<double>() < 3.4)
            openAfterGivingUp = f["screens"].back() == "ControlsUI";
    EXPECT_TRUE(openAfterGivingUp) << "the Escape that gives up a wait leaves the screen open";
    EXPECT_EQ(r.LastScreens(), std::vector<std::string>{"MainMenuUI"});
    std::string file = ControlsFile(dir);
    EXPECT_NE(file.find("Pass = X\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Shoot = Q\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Sprint = C\n"), std::string::npos) << file;
    EXPECT_NE(file.find("PadDeadZone = 0.25\n"), std::string::npos) << file;

    // The next start plays on it: Q does not pass any more, X does.
    gamerun::Run match = gamerun::Play(dir,
                                       "1.2 key down Return\n1.25 key up Return\n"
                                       "2.8 key down Z\n2.82 key up Z\n"
                                       "3.5 key down X\n3.52 key up X\n",
                                       "--seconds 4.5");
    ASSERT_EQ(match.code, 0) << match.output;
    bool playBeforeX = false;
    for (const auto& f : match.frames)
        if (f["time"].get<double>() < 3.4 && f["state"] == "Play") playBeforeX = true;
    EXPECT_FALSE(playBeforeX) << "Z is no longer the pass";
    EXPECT_EQ(match.frames.back()["state"], "Play");
}

// The second key set (side 2 of a two-player friendly) rebinds on the same
// screen; a key taken from side 1 swaps with it, so no key does two things.
TEST(ControlsScreen, TheSecondKeySetRebindsAgainstTheFirst) {
    auto dir = gamerun::FreshDir("controls-second-set");
    gamerun::Run r = gamerun::Play(dir,
                                   "0.5 click BtnControls\n1.0 click BtnRebind_14\n"  // side 2's pass
                                   "1.5 key down Z\n1.55 key up Z\n",
                                   "--scene MainMenu --seconds 2");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("ControlsUI: P2Pass = Z"));
    std::string file = ControlsFile(dir);
    EXPECT_NE(file.find("P2Pass = Z\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\nPass = G\n"), std::string::npos) << file;
}

TEST(ControlsScreen, FromThePauseMenuAndBackToIt) {
    std::string script =
        "1.2 key down Return\n1.25 key up Return\n"
        "2.0 key down Escape\n2.05 key up Escape\n"
        "2.5 click BtnControls\n"
        "3.0 key down Escape\n"  // closes the controls only: the match stays paused
        "3.05 key up Escape\n";
    gamerun::Run r = gamerun::Play(gamerun::FreshDir("controls-pause"), script, "--seconds 3.5");
    ASSERT_EQ(r.code, 0) << r.output;
    bool over = false;
    for (const auto& f : r.frames)
        over = over || f["screens"] == nlohmann::json::array({"PauseMenuUI", "ControlsUI"});
    EXPECT_TRUE(over) << "opens over the pause menu";
    EXPECT_EQ(r.LastScreens(), std::vector<std::string>{"PauseMenuUI"});
    EXPECT_EQ(r.frames.back()["timeScale"], 0);
}

}  // namespace
