// A friendly of two people on one machine, through the game binary from the
// main menu to the end screen: each side is steered by its own input (the
// keyboard's second set, a pad of its own), takes its own kick-offs, and the
// match pays nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/support/GameRun.h"

namespace {

using gamerun::FreshDir;
using gamerun::Run;

// The friendly's screens with two players on, then the intro skipped.
constexpr const char* kToTwoPlayerMatch =
    "1 click BtnFriendly\n2 click BtnTwoPlayers\n2.5 click BtnNext\n4 click BtnNext\n5.5 click BtnNext\n"
    "8 click BtnSkip\n";

// A press of a key or a pad button.
std::string Key(double t, const std::string& key) {
    std::ostringstream s;
    s << t << " key down " << key << "\n" << t + 0.05 << " key up " << key << "\n";
    return s.str();
}
std::string Pad(double t, int pad, const std::string& button) {
    std::ostringstream s;
    s << t << " pad " << pad << " down " << button << "\n"
      << t + 0.05 << " pad " << pad << " up " << button << "\n";
    return s.str();
}

// How far side `side`'s controlled footballer went between two game times.
float Moved(const Run& r, int side, double from, double to) {
    const nlohmann::json* a = nullptr;
    const nlohmann::json* b = nullptr;
    for (const auto& f : r.frames) {
        double t = f["time"].get<double>();
        for (const auto& p : f["players"]) {
            if (p["side"] != side || p["control"] != "Player") continue;
            if (t <= from) a = &p;
            if (t <= to) b = &p;
        }
    }
    if (!a || !b || (*a)["place"] != (*b)["place"]) return -1;
    float dx = (*b)["p"][0].get<float>() - (*a)["p"][0].get<float>();
    float dz = (*b)["p"][2].get<float>() - (*a)["p"][2].get<float>();
    return std::hypot(dx, dz);
}

// The first game time at or after `from` at which the match is in play.
double PlayFrom(const Run& r, double from) {
    for (const auto& f : r.frames)
        if (f["time"].get<double>() >= from && f["state"] == "Play") return f["time"].get<double>();
    return -1;
}

struct Inputs {
    const char* name;
    std::string plug;                  // the pads plugged in before the match
    std::string side1Kick, side2Kick;  // what takes each side's kick-off (its pass)
    std::string side2Up, side2Stop;    // side 2 runs up the pitch and stops
    const char* side2Log;              // the pad line of the log, or none
};

// Both sides of the same match each steered by a person: side 1 kicks off, a
// shot goes into side 2's net, side 2's person takes the kick-off after it
// and runs, then a shot into side 1's net; then the match is played to its
// end with both persons pressing their pass.
TEST(TwoPlayers, AFriendlyOfTwoPlaysFromTheMenuToTheEndScreenWithGoalsForBoth) {
    const Inputs cases[] = {
        {"keyboard-and-pad", "0.5 pad 1 plug\n", "key Z", "pad 1 South", "pad 1 stick 0 1", "pad 1 stick 0 0",
         "pad 1 takes side 2"},
        {"two-pads", "0.5 pad 1 plug\n0.6 pad 2 plug\n", "pad 1 South", "pad 2 South", "pad 2 stick 0 1",
         "pad 2 stick 0 0", "pad 2 takes side 2"},
        {"one-keyboard", "", "key Z", "key G", "key down I", "key up I", nullptr},
    };
    auto press = [](double t, const std::string& what) {
        std::istringstream in(what);
        std::string kind, a, b;
        in >> kind >> a >> b;
        return kind == "key" ? Key(t, a) : Pad(t, std::stoi(a), b);
    };
    for (const Inputs& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDir(std::string("two-players-") + c.name);
        std::string script = c.plug + kToTwoPlayerMatch;
        script += press(10, c.side1Kick);
        script += "12 ball 19.6 1.5 2.2 12 0 0\n";  // into side 2's net
        for (int t = 14; t < 24; ++t) script += press(t, c.side2Kick);
        script += "24.5 " + c.side2Up + "\n";
        script += "25.4 " + c.side2Stop + "\n";
        script += "25.5 ball -19.6 1.5 2.2 -12 0 0\n";  // into side 1's net
        // Half time goes on by the break screen's button.
        for (int t = 28; t < 300; t += 2)
            script += press(t, c.side1Kick) + press(t + 1, c.side2Kick) + std::to_string(t) +
                      ".5 click BtnResume\n";
        gamerun::Run r =
            gamerun::Play(dir, script, "--scene MainMenu --difficulty easy --dt 0.05 --seconds 340");
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(r.Logged("TeamMenuUI: two players on"));
        if (c.side2Log) {
            EXPECT_TRUE(r.Logged(c.side2Log)) << r.output;
        }
        const nlohmann::json* end = nullptr;
        for (const auto& f : r.frames)
            for (const auto& screen : f["screens"])
                if (!end && screen == "MatchEndMenuUI") end = &f;
        ASSERT_TRUE(end) << "the match was played to its end";
        const auto& score = (*end)["score"];
        EXPECT_GE(score[0].get<int>(), 1);
        EXPECT_GE(score[1].get<int>(), 1);
        // Side 2's kick-off after the first goal waited for side 2's person.
        const double resumed = PlayFrom(r, 13);
        EXPECT_GE(resumed, 14) << "side 2's kick-off is its person's";
        EXPECT_GT(Moved(r, 2, 24.6, 25.4), 1.5f) << "side 2's own input steers it";
        EXPECT_LT(Moved(r, 1, 24.6, 25.4), 0.5f) << "side 2's input never steers side 1";
        EXPECT_TRUE(r.Logged("end: two-player match, no coins and no achievements"));
        EXPECT_TRUE(r.Logged("power: none in a two-player match"));
        gamerun::Store s(dir);
        EXPECT_EQ(s.Int("Coins"), 0) << "a two-player match pays nothing";
    }
}

}  // namespace

namespace {

// Side 2's pad unplugged pauses the match as side 1's does; plugged in
// again it is side 2's again.
TEST(TwoPlayers, SideTwosPadUnpluggedPausesTheMatch) {
    gamerun::Run r = gamerun::Play(FreshDir("two-players-unplug"),
                                   "0.5 pad 1 plug\n1.2 key down Return\n1.25 key up Return\n"
                                   "2.8 key down Z\n2.82 key up Z\n4 pad 1 unplug\n5 click BtnContinue\n"
                                   "5.5 pad 1 plug\n",
                                   "--set m_MatchMode=1 --set m_TwoPlayers=1 --seconds 6.5");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("InputControl: pad 1 takes side 2"));
    EXPECT_FALSE(r.Logged("takes side 1")) << "one pad is side 2's, side 1 keeps the keyboard";
    EXPECT_TRUE(r.Logged("InputControl: pad 1 unplugged"));
    EXPECT_TRUE(r.Logged("match paused: pad unplugged"));
    int taken = 0;
    for (const auto& line : r.Log()) taken += line == "InputControl: pad 1 takes side 2";
    EXPECT_EQ(taken, 2);
}

// Touch stays one player: no toggle on the team screen, and a setup asking
// for two players plays side 2 by the computer.
TEST(TwoPlayers, TouchStaysOnePlayer) {
    gamerun::Run menu =
        gamerun::Play(FreshDir("two-players-touch-menu"), "1 click BtnFriendly\n2 click BtnTwoPlayers\n",
                      "--platform android --scene MainMenu --seconds 2.5");
    ASSERT_EQ(menu.code, 0) << menu.output;
    EXPECT_TRUE(menu.Logged("click: no button BtnTwoPlayers"));
    gamerun::Run match =
        gamerun::Play(FreshDir("two-players-touch"), "",
                      "--platform android --set m_MatchMode=1 --set m_TwoPlayers=1 --seconds 4");
    ASSERT_EQ(match.code, 0) << match.output;
    for (const auto& f : match.frames)
        for (const auto& p : f["players"])
            if (p["side"] == 2) {
                ASSERT_EQ(p["control"], "AI");
            }
}

// The soak plays two-player friendlies with an autopilot on each side.
TEST(TwoPlayers, TheSoakPlaysThemOnTwoAutopilots) {
    gamerun::Run r = gamerun::Play(FreshDir("two-players-soak"), "",
                                   "--soak 2 --set m_MatchMode=1 --set m_TwoPlayers=1 --dt 0.05");
    ASSERT_EQ(r.code, 0) << r.output;
    const auto summary = r.Summary();
    ASSERT_TRUE(summary.is_object()) << r.output;
    EXPECT_EQ(summary["matches"], 2);
    EXPECT_EQ(summary["brokenMatches"], 0);
}

}  // namespace
