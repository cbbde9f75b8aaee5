// A gamepad driving side 1 in a headless match, through the script's pad lines
// (the same input state the SDL backend writes): plugged in during a match it
// takes side 1, moves and shoots; unplugged, the match pauses and the keyboard
// goes on; the dead zone, odd stick values and two pads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/support/GameRun.h"

namespace {

// The intro ends, the kick-off pass is taken by the pad and play is on at 2.9.
constexpr const char* kKickOff =
    "0.5 pad 1 plug\n"
    "1.2 key down Return\n"
    "1.25 key up Return\n"
    "2.8 pad 1 down South\n"
    "2.82 pad 1 up South\n";

// The plain computer (Easy): its keeper lets the scripted goal runs in, and
// nobody presses a pad user who stands still.
gamerun::Run Play(const std::string& name, const std::string& script, const std::string& args = "") {
    return gamerun::Play(gamerun::FreshDir(name), script, "--seconds 8 --difficulty easy " + args);
}

// How far side 1's controlled footballer went between two game times.
float Moved(const gamerun::Run& r, double from, double to) {
    const nlohmann::json* a = nullptr;
    const nlohmann::json* b = nullptr;
    for (const auto& f : r.frames) {
        double t = f["time"].get<double>();
        for (const auto& p : f["players"]) {
            if (p["side"] != 1 || p["control"] != "Player") continue;
            if (t <= from) a = &p;
            if (t <= to) b = &p;
        }
    }
    if (!a || !b || (*a)["place"] != (*b)["place"]) return -1;
    float dx = (*b)["p"][0].get<float>() - (*a)["p"][0].get<float>();
    float dz = (*b)["p"][2].get<float>() - (*a)["p"][2].get<float>();
    return std::hypot(dx, dz);
}

// The fastest side 1's controlled footballer went from one frame to the next
// while the stick was held (3.5 to 5).
float TopSpeed(const gamerun::Run& r) {
    float top = 0;
    const nlohmann::json* last = nullptr;
    double lastTime = 0;
    for (const auto& f : r.frames) {
        double t = f["time"].get<double>();
        if (t < 3.5 || t > 5.0) continue;
        for (const auto& p : f["players"]) {
            if (p["side"] != 1 || p["control"] != "Player") continue;
            if (last && (*last)["place"] == p["place"] && t > lastTime) {
                float dx = p["p"][0].get<float>() - (*last)["p"][0].get<float>();
                float dz = p["p"][2].get<float>() - (*last)["p"][2].get<float>();
                top = std::max(top, static_cast<float>(std::hypot(dx, dz) / (t - lastTime)));
            }
            last = &p;
            lastTime = t;
        }
    }
    return top;
}

const nlohmann::json& FrameAt(const gamerun::Run& r, double time) {
    for (const auto& f : r.frames)
        if (f["time"].get<double>() >= time) return f;
    return r.frames.back();
}

TEST(GamepadControl, PluggedInDuringTheMatchItMovesAndShootsThenUnpluggedTheMatchPauses) {
    // The pad goes in only after the match has started; the keyboard's goal
    // run of the key script, played on the pad.
    std::string script =
        "0.8 pad 1 plug\n"
        "1.2 key down Return\n"
        "1.25 key up Return\n"
        "2.8 pad 1 down South\n"
        "2.82 pad 1 up South\n"
        "3.6 pad 1 stick 0.7 0.7\n"
        "5.0 pad 1 stick 1 0\n"
        "5.3 pad 1 down East\n"
        "5.5 pad 1 stick 0 0\n"
        "5.6 pad 1 up East\n"
        "10.5 pad 1 unplug\n"
        // Paused, the script clock runs on real time: game time stands at 10.5
        // until the continue click, so the keys below are held from game time 11 to 12.
        "11.5 click BtnContinue\n"
        "12.0 key down DownArrow\n"
        "13.0 key up DownArrow\n";
    gamerun::Run r = gamerun::Play(gamerun::FreshDir("pad-goal"), script, "--seconds 14 --difficulty easy");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("InputControl: pad 1 takes side 1"));
    const auto& scored = FrameAt(r, 9);
    EXPECT_EQ(scored["score"][0], 1) << "the pad's shot scores";
    EXPECT_TRUE(r.Logged("InputControl: pad 1 unplugged"));
    EXPECT_TRUE(r.Logged("match paused: pad unplugged"));
    bool paused = false;
    for (const auto& f : r.frames)
        for (const auto& s : f["screens"]) paused = paused || (s == "PauseMenuUI" && f["timeScale"] == 0);
    EXPECT_TRUE(paused);
    EXPECT_EQ(r.frames.back()["timeScale"], 1);
    EXPECT_GT(Moved(r, 11.1, 11.9), 2.0f) << "the keyboard still steers side 1";
}

TEST(GamepadControl, DeadZoneDecidesWhetherASmallTiltMoves) {
    struct Case {
        float deadZone, tilt;
        bool moves;
    } cases[] = {{0.1f, 0.2f, true}, {0.3f, 0.2f, false}, {0.3f, 0.35f, true}, {0.1f, 0.05f, false}};
    for (const Case& c : cases) {
        auto dir = gamerun::FreshDir("pad-deadzone");
        std::ofstream(dir / "controls.txt") << "PadDeadZone = " << c.deadZone << "\n";
        std::string script =
            std::string(kKickOff) + "3.5 pad 1 stick 0 " + std::to_string(c.tilt) + "\n5.0 pad 1 stick 0 0\n";
        gamerun::Run r = gamerun::Play(dir, script, "--seconds 6 --difficulty easy");
        ASSERT_EQ(r.code, 0) << r.output;
        float moved = Moved(r, 3.6, 4.9);
        SCOPED_TRACE("dead zone " + std::to_string(c.deadZone) + ", tilt " + std::to_string(c.tilt));
        if (c.moves)
            EXPECT_GT(moved, 2.0f);
        else
            EXPECT_LT(moved, 0.5f);
    }
}

TEST(GamepadControl, OddStickValuesNeverOutrunTheKeyboard) {
    gamerun::Run keys =
        Play("pad-keys", std::string(kKickOff) + "3.5 key down UpArrow\n5.0 key up UpArrow\n");
    ASSERT_EQ(keys.code, 0) << keys.output;
    const float keyboard = TopSpeed(keys);
    ASSERT_GT(keyboard, 2.0f);
    const std::string kHuge = "1" + std::string(30, '0');  // scripts write numbers in plain decimals
    struct Case {
        std::string stick;
        bool moves;
    } cases[] = {{"0 5", true},    {"0 " + kHuge, true}, {kHuge + " " + kHuge, true},
                 {"nan 0", false}, {"0 inf", false},     {"-inf nan", false}};
    for (const Case& c : cases) {
        // The d-pad and the stick together, and the keyboard on top.
        std::string script = std::string(kKickOff) + "3.5 pad 1 stick " + c.stick +
                             "\n3.5 pad 1 down DPadUp\n3.5 key down UpArrow\n5.0 key up UpArrow\n";
        gamerun::Run r = Play("pad-odd", script);
        SCOPED_TRACE(c.stick);
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_LE(TopSpeed(r), keyboard * 1.001f);
        // Alone, without the d-pad and the keys: a stick that is not a number is no direction.
        gamerun::Run alone =
            Play("pad-odd-alone", std::string(kKickOff) + "3.5 pad 1 stick " + c.stick + "\n");
        ASSERT_EQ(alone.code, 0) << alone.output;
        float moved = Moved(alone, 3.6, 4.9);
        EXPECT_LE(TopSpeed(alone), keyboard * 1.001f);
        if (c.moves)
            EXPECT_GT(moved, 2.0f);
        else
            EXPECT_LT(moved, 0.5f);
    }
}

TEST(GamepadControl, TheFirstPadWinsUnlessTheSideIsSetToTheSecond) {
    // Two pads: side 1 (on the keyboard input type) follows the first only.
    std::string both = std::string(kKickOff) + "0.6 pad 2 plug\n3.5 pad 2 stick 0 1\n3.5 pad 2 down DPadUp\n";
    gamerun::Run r = Play("pad-two", both);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_LT(Moved(r, 3.6, 4.9), 0.5f) << "the second pad does not steer side 1";

    // The second slot plugged in first: side 1 is set to Joy2 and stays there
    // when a first pad joins; the first pad then steers nothing.
    std::string second =
        "0.5 pad 2 plug\n1.0 pad 1 plug\n1.2 key down Return\n1.25 key up Return\n"
        "2.8 pad 2 down South\n2.82 pad 2 up South\n"
        "3.5 pad 1 stick 0 1\n4.0 pad 1 stick 0 0\n"
        "4.5 pad 2 stick 0 1\n5.5 pad 2 stick 0 0\n";
    gamerun::Run j = Play("pad-joy2", second);
    ASSERT_EQ(j.code, 0) << j.output;
    EXPECT_TRUE(j.Logged("InputControl: pad 2 takes side 1"));
    EXPECT_FALSE(j.Logged("InputControl: pad 1 takes side 1"));
    EXPECT_EQ(FrameAt(j, 3.2)["state"], "Play") << "the second pad took the kick-off";
    EXPECT_LT(Moved(j, 3.6, 3.95), 0.3f);
    EXPECT_GT(Moved(j, 4.6, 5.4), 1.5f);
}

TEST(GamepadControl, StartPausesAndResumes) {
    std::string script = std::string(kKickOff) +
                         "3.5 pad 1 down Start\n3.55 pad 1 up Start\n"
                         "4.5 pad 1 down Start\n4.55 pad 1 up Start\n";
    gamerun::Run r = Play("pad-start", script, "--frames 400");
    ASSERT_EQ(r.code, 0) << r.output;
    int pausedFrames = 0;
    for (const auto& f : r.frames) pausedFrames += f["timeScale"] == 0;
    EXPECT_GT(pausedFrames, 30);
    EXPECT_EQ(r.frames.back()["timeScale"], 1);
    EXPECT_EQ(r.LastScreens(), std::vector<std::string>{"MatchUI"});
}

}  // namespace
