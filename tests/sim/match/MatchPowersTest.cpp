// The powers played through the game binary: a seeded stock, two powers
// chosen on the options screen of a friendly, the match, then the trace and
// the store. Each chosen power is spent at the kick-off and does what it says.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tests/support/GameRun.h"

namespace {

using gamerun::Run;
using gamerun::Store;

void Seed(const std::filesystem::path& dir, std::initializer_list<std::pair<const char*, int>> ints) {
    Store s(dir);
    s.kv.SetInt("m_NotFirstTimeInGame", 1);
    for (auto& [k, v] : ints) s.kv.SetInt(k, v);
    s.kv.Flush();
}

// From the main menu to a friendly's options, the powers clicked there, the
// match started; the intro ends at 5 s (the stadium loads at 3 s).
std::string ToKickOff(std::initializer_list<int> powers) {
    std::ostringstream s;
    s << "1.0 click BtnFriendly\n1.5 click BtnNext\n2.0 click BtnNext\n";
    double t = 2.4;
    for (int p : powers) s << (t += 0.2) << " click BtnPower_" << p << "\n";
    s << "3.0 click BtnNext\n5.0 key down Return\n5.05 key up Return\n";
    return s.str();
}

std::string Press(double t, const char* key) {
    std::ostringstream s;
    s << t << " key down " << key << "\n" << t + 0.05 << " key up " << key << "\n";
    return s.str();
}

// The speed factor side 2's footballers run at in a frame (1 when the
// footballers disagree, which must not happen).
double Side2Factor(const nlohmann::json& f) {
    double factor = -1;
    for (const auto& p : f["players"]) {
        if (p["side"] != 2) continue;
        const double v = p["speedFactor"].get<double>();
        if (factor >= 0 && v != factor) return 1;
        factor = v;
    }
    return factor;
}

struct Window {
    double from = -1, to = -1;
    int frames = 0;
};

// The frames in which side 2 ran at `factor`.
Window FramesAt(const Run& r, double factor) {
    Window w;
    for (const auto& f : r.frames) {
        if (f["players"].empty() || std::abs(Side2Factor(f) - factor) > 1e-6) continue;
        const double t = f["time"].get<double>();
        if (w.from < 0) w.from = t;
        w.to = t;
        ++w.frames;
    }
    return w;
}

double MatchTimeAtKickOff(const Run& r) {
    for (const auto& f : r.frames)
        if (f["state"] == "ReadyToStart") return f["matchTime"].get<double>();
    return -1;
}

class MatchPowers : public ::testing::Test {
protected:
    std::filesystem::path dir =
        gamerun::FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(dir); }
    gamerun::Run Play(const std::string& script, double seconds, const std::string& more = "") {
        gamerun::Run r = gamerun::Play(
            dir, script, "--scene MainMenu --difficulty easy --seconds " + std::to_string(seconds) + more);
        EXPECT_EQ(r.code, 0) << r.output;
        return r;
    }
};

TEST_F(MatchPowers, ExtraTimeLengthensTheMatchAndFreezeStopsTheComputerForItsSeconds) {
    Seed(dir, {{"PowerCounts-0", 2}, {"PowerCounts-2", 1}});
    const gamerun::Run r =
        Play(ToKickOff({0, 2}) + "6 state Play\n" + Press(7, "Alpha2") + Press(12, "Alpha2"), 13);
    EXPECT_EQ(MatchTimeAtKickOff(r), 300 + 30) << "5 minutes and the extra 30 s";
    EXPECT_TRUE(r.Logged("power: ExtraTime spent (1 left): the match is 30 s longer; Freeze spent (0 left)"));
    const Window frozen = FramesAt(r, 0);
    EXPECT_NEAR(frozen.from, 7.0, 0.02);
    EXPECT_NEAR(frozen.to - frozen.from, 3.0, 0.02) << "and the second press finds it used";
    EXPECT_TRUE(r.Logged("power: Freeze: the computer's footballers stop for 3 s"));
    EXPECT_TRUE(r.Logged("power: Freeze over"));
    // Standing still: side 2's footballers are where the first frozen frame left them.
    std::vector<nlohmann::json> first, last;
    for (const auto& f : r.frames) {
        const double t = f["time"].get<double>();
        if (std::abs(t - frozen.from) < 1e-3) first = f["players"];
        if (std::abs(t - frozen.to) < 1e-3) last = f["players"];
    }
    ASSERT_EQ(first.size(), 8u);
    ASSERT_EQ(last.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        if (first[i]["side"] != 2) continue;
        const double dx = last[i]["p"][0].get<double>() - first[i]["p"][0].get<double>();
        const double dz = last[i]["p"][2].get<double>() - first[i]["p"][2].get<double>();
        EXPECT_LT(std::hypot(dx, dz), 0.01) << "place " << first[i]["place"];
    }
    Store s(dir);
    EXPECT_EQ(s.Int("PowerCounts-0", -1), 1);
    EXPECT_EQ(s.Int("PowerCounts-2", -1), 0);
}

TEST_F(MatchPowers, DoubleScoreCountsTheNextGoalTwiceAndSlowHalvesTheComputersSpeed) {
    Seed(dir, {{"PowerCounts-1", 1}, {"PowerCounts-4", 3}});
    std::string script = ToKickOff({1, 4}) + "6 state Play\n" + Press(7, "Alpha2");
    // Two goals into the computer's net once the slow has run out: 2, then 1.
    script += "17 ball 19.6 1.5 2.2 12 0 0\n29 ball 19.6 1.5 2.2 12 0 0\n";
    const gamerun::Run r = Play(script, 34);
    const Window slow = FramesAt(r, 0.5);
    EXPECT_NEAR(slow.from, 7.0, 0.02);
    EXPECT_NEAR(slow.to - slow.from, 8.0, 0.02);
    EXPECT_TRUE(r.Logged("power: Slow: the computer's footballers run at 0.5 of their speed for 8 s"));
    EXPECT_TRUE(r.Logged("power: DoubleScore: the goal counts 2"));
    std::vector<int> scores;  // side 1's score as it changes
    for (const auto& f : r.frames)
        if (scores.empty() || scores.back() != f["score"][0].get<int>()) scores.push_back(f["score"][0]);
    EXPECT_EQ(scores, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(r.frames.back()["score"][1], 0);
    Store s(dir);
    EXPECT_EQ(s.Int("PowerCounts-1", -1), 0);
    EXPECT_EQ(s.Int("PowerCounts-4", -1), 2);
}

// After the kick-off pass the receiver taps the shoot key: without the
// power the tap is a light shot, with it the ball leaves at full power.
TEST_F(MatchPowers, PowerShotSendsTheNextShotAtFullPowerWithoutCharging) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "with PowerShot" : "without");
        Seed(dir, {{"PowerCounts-3", 1}});
        const gamerun::Run r =
            Play(ToKickOff(taken ? std::initializer_list<int>{3} : std::initializer_list<int>{}) +
                     "6.6 key down Z\n6.62 key up Z\n7.6 key down X\n7.62 key up X\n",
                 9);
        double fastest = 0;  // the ball's horizontal speed once side 1 has shot
        bool shot = false;
        for (const auto& f : r.frames) {
            for (const auto& line : f["log"]) shot = shot || line == "power: PowerShot: a full power shot";
            if (f["time"].get<double>() < 7.6 || !f["ball"].is_object()) continue;
            const auto& v = f["ball"]["v"];
            fastest = std::max(fastest, std::hypot(v[0].get<double>(), v[2].get<double>()));
        }
        EXPECT_EQ(shot, taken);
        if (taken)
            EXPECT_GT(fastest, 33) << "20 + 15 at a full charge";
        else
            EXPECT_LT(fastest, 25) << "a tap is a light shot";
        EXPECT_EQ(Store(dir).Int("PowerCounts-3", -1), taken ? 0 : 1);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
}

// A power without stock cannot be chosen; the other one still is, and the
// stock never goes below 0. A rebound power key works in the match.
TEST_F(MatchPowers, APowerWithoutStockIsNeitherChosenNorSpentAndThePowerKeysRebind) {
    Seed(dir, {{"PowerCounts-2", 0}, {"PowerCounts-4", 1}});
    const std::string rebind = "0.3 click BtnControls\n0.4 click BtnRebind_8\n" + Press(0.5, "P") +
                               "0.7 key down Escape\n0.75 key up Escape\n";
    const gamerun::Run r =
        Play(rebind + ToKickOff({2, 4}) + "6 state Play\n" + Press(7, "Alpha1") + Press(8, "P"), 9);
    EXPECT_TRUE(r.Logged("ControlsUI: Power1 = P"));
    EXPECT_FALSE(r.Logged("Freeze spent"));
    EXPECT_TRUE(r.Logged("power: Slow spent (0 left)"));
    EXPECT_NEAR(FramesAt(r, 0.5).from, 8.0, 0.02) << "the Slow, in the first slot, on P, not on 1";
    Store s(dir);
    EXPECT_EQ(s.Int("PowerCounts-2", -1), 0);
    EXPECT_EQ(s.Int("PowerCounts-4", -1), 0);
}

// A power's figures that cannot be used stop the start, naming the file and the field.
TEST(PowerEffectsContent, AFaultNamesItsFileAndFieldAndStopsTheRun) {
    struct Case {
        const char* from;
        const char* to;
        const char* said;
    };
    const Case cases[] = {
        {"\"speedFactor\": 0.5", "\"speedFactor\": 0",
         "power-effects.json: Slow.speedFactor: 0.000000 is not from"},
        {"\"title\": \"آهسته\", ", "", "power-effects.json: Slow.title"},
        {"\"noticeSeconds\": 3", "\"noticeSeconds\": 3, \"freezeSeconds\": 1", "freezeSeconds"},
    };
    const std::filesystem::path shipped = std::filesystem::path(TOOP_SOURCE_DIR) / "content";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const auto dir = gamerun::FreshDir("power-content");
        const auto content = dir / "content";
        std::filesystem::copy(shipped, content);
        std::ifstream in(content / "power-effects.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        std::ofstream(content / "power-effects.json", std::ios::trunc) << text;
        const gamerun::Run r = gamerun::Play(dir, "", "--content " + content.string() + " --frames 2");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
