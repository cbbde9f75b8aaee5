// How the match feels to the user, through the game binary: a short gap in
// the arrow keys, a pass received, the control on a bouncing ball, the
// user's keeper holding the ball, the net, and footballers side by side.
// The plain computer (Easy) plays: these hold at every level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace {

using nlohmann::json;

// The intro ends; the user's kick-off pass reaches place 2 at about 3.18 s.
constexpr const char* kKickOff =
    "1.2 key down Return\n"
    "1.25 key up Return\n"
    "2.8 key down Z\n"
    "2.82 key up Z\n";
// The intro ends and play starts with the ball where the script puts it.
constexpr const char* kLooseBall =
    "1.2 key down Return\n"
    "1.25 key up Return\n"
    "2.0 state Play\n";

gamerun::Run PlayEasy(const std::string& name, const std::string& script, double seconds) {
    const auto dir = gamerun::FreshDir(name);
    gamerun::Run r = gamerun::Play(dir, script, "--difficulty easy --seconds " + std::to_string(seconds));
    std::filesystem::remove_all(dir);
    return r;
}

const json& Footballer(const json& frame, int side, int place) {
    for (const json& p : frame["players"])
        if (p["side"] == side && p["place"] == place) return p;
    return frame["players"][0];
}

// Speed of side 1's place over the frames from t0 to t1 (units a second): the lowest.
float SlowestBetween(const gamerun::Run& r, int place, double t0, double t1) {
    float slowest = 1e9f;
    for (size_t i = 1; i < r.frames.size(); ++i) {
        const double t = r.frames[i]["time"];
        if (t < t0 || t > t1) continue;
        const json& a = Footballer(r.frames[i - 1], 1, place)["p"];
        const json& b = Footballer(r.frames[i], 1, place)["p"];
        const double dt = t - r.frames[i - 1]["time"].get<double>();
        slowest = std::min(slowest, static_cast<float>(std::hypot(b[0].get<double>() - a[0].get<double>(),
                                                                  b[2].get<double>() - a[2].get<double>()) /
                                                       dt));
    }
    return slowest;
}

// The first frame from t0 on in which side 1's place moves faster than speed.
double FirstMovingAfter(const gamerun::Run& r, int place, double t0, float speed) {
    for (size_t i = 1; i < r.frames.size(); ++i) {
        const double t = r.frames[i]["time"];
        if (t < t0) continue;
        const json& a = Footballer(r.frames[i - 1], 1, place)["p"];
        const json& b = Footballer(r.frames[i], 1, place)["p"];
        const double dt = t - r.frames[i - 1]["time"].get<double>();
        if (std::hypot(b[0].get<double>() - a[0].get<double>(), b[2].get<double>() - a[2].get<double>()) /
                dt >
            speed)
            return t;
    }
    return 1e9;
}

TEST(MatchFeel, AOneFrameGapInTheArrowsKeepsTheDribbleRunning) {
    const std::string script = std::string(kKickOff) +
                               "3.3 key down RightArrow\n"
                               "3.9 key up RightArrow\n"  // one frame without a key
                               "3.9167 key down RightArrow\n"
                               "4.5 key up RightArrow\n";
    const gamerun::Run r = PlayEasy("feel-key-gap", script, 4.6);
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(Footballer(r.frames.back(), 1, 2)["ownBall"]) << "the receiver keeps the ball";
    EXPECT_GT(SlowestBetween(r, 2, 3.85, 4.3), 8.0f) << "the carrier stopped in the gap";
}

// A carrier who lets go of the keys (or takes a pass with none held) stops;
// the next key moves him at once instead of after the stop's 0.3 s.
TEST(MatchFeel, TheNextKeyEndsAStopAtOnce) {
    const std::string script = std::string(kKickOff) +
                               "3.3 key down RightArrow\n"
                               "3.9 key up RightArrow\n"  // the stop begins once the key gap is over
                               "4.1 key down RightArrow\n"
                               "4.6 key up RightArrow\n";
    const gamerun::Run r = PlayEasy("feel-stop", script, 4.7);
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(Footballer(r.frames.back(), 1, 2)["ownBall"]) << "the receiver keeps the ball";
    EXPECT_LT(SlowestBetween(r, 2, 4.02, 4.08), 0.5f) << "the carrier should have stopped";
    EXPECT_LT(FirstMovingAfter(r, 2, 4.1, 1.0f), 4.1 + 0.05) << "dead time after the key";
}

TEST(MatchFeel, TheControlDoesNotFlipBackAndForthOnABouncingBall) {
    // A ball dropped between the user's places 2 and 3.
    const gamerun::Run r = PlayEasy("feel-switch", std::string(kLooseBall) + "2.0 ball -4 6 0 0 0 0\n", 6);
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::pair<double, int>> switches;  // when the control moved, and to which place
    for (const json& f : r.frames)
        for (const json& p : f["players"])
            if (p["side"] == 1 && p["control"] == "Player" &&
                (switches.empty() || switches.back().second != p["place"]))
                switches.emplace_back(f["time"].get<double>(), p["place"].get<int>());
    ASSERT_GE(switches.size(), 2u) << "the control should move to a footballer near the ball";
    for (size_t i = 2; i < switches.size(); ++i)
        EXPECT_FALSE(switches[i].second == switches[i - 2].second &&
                     switches[i].first - switches[i - 2].first < 0.75)
            << "A to B and back to A at " << switches[i].first << " s";
}

TEST(MatchFeel, TheUsersKeeperLetsAHeldBallGoByItself) {
    // A slow ball into the user's keeper's hands; no key is pressed after it.
    const gamerun::Run r = PlayEasy("feel-keeper", std::string(kLooseBall) + "2.0 ball -15 1 0 -4 0 0\n", 12);
    ASSERT_EQ(r.code, 0) << r.output;
    double heldSince = -1, longest = 0;
    bool caught = false;
    for (const json& f : r.frames) {
        const bool held = f["ball"]["owner"] == json{{"side", 1}, {"place", 0}};
        const double t = f["time"];
        if (held && heldSince < 0) heldSince = t;
        if (held) caught = true;
        if (!held) heldSince = -1;
        if (heldSince >= 0) longest = std::max(longest, t - heldSince);
    }
    ASSERT_TRUE(caught);
    EXPECT_LT(longest, 4.0) << "content/difficulty.json gives the keeper 3 s";
}

TEST(MatchFeel, TheNetKeepsTheBallInsteadOfThrowingItBack) {
    const gamerun::Run r = PlayEasy("feel-net", std::string(kLooseBall) + "2.0 ball 19 1 2 25 2 0\n", 5.5);
    ASSERT_EQ(r.code, 0) << r.output;
    double goalAt = -1;
    for (const json& f : r.frames) {
        if (goalAt < 0 && f["state"] == "Goal") goalAt = f["time"];
        if (goalAt >= 0 && f["time"].get<double>() >= goalAt + 3 && f["state"] == "Goal") {
            EXPECT_GT(f["ball"]["p"][0].get<double>(), 20.0) << "3 s after the goal the ball left the net";
            return;
        }
    }
    FAIL() << "no goal, or the goal sequence ended within 3 s";
}

TEST(MatchFeel, ADeadBallStaysInTheNetWhateverPressesIt) {
    // After the goal the ball is pushed down into the floor and at the back of the net.
    const gamerun::Run r = PlayEasy("feel-dead-ball",
                                    std::string(kLooseBall) +
                                        "2.0 ball 19 1 2 25 2 0\n"
                                        "3.0 ball 21.3 -0.2 2 8 -3 0\n",
                                    5.4);
    ASSERT_EQ(r.code, 0) << r.output;
    int seen = 0;
    for (const json& f : r.frames) {
        if (f["time"].get<double>() < 3.05 || f["state"] != "Goal") continue;
        ++seen;
        const json& p = f["ball"]["p"];
        EXPECT_GE(p[1].get<double>(), 0.24) << "sunk into the floor at " << f["time"];
        EXPECT_LE(p[0].get<double>(), 21.5) << "through the back of the net at " << f["time"];
    }
    EXPECT_GT(seen, 60) << "the goal sequence should run on";
}

TEST(MatchFeel, FootballersNeverRestInsideEachOther) {
    // Whole demos on the three stadiums, both sides the computer's at Normal.
    for (int court = 1; court <= 3; ++court) {
        SCOPED_TRACE("Court" + std::to_string(court));
        const auto dir = gamerun::FreshDir("feel-overlap");
        const gamerun::Run r =
            gamerun::Play(dir, "",
                          "--demo --difficulty normal --set MatchMaxTime=3 --seed " + std::to_string(court) +
                              " --scene Court" + std::to_string(court));
        std::filesystem::remove_all(dir);
        ASSERT_EQ(r.code, 0) << r.output;
        std::map<std::pair<int, int>, int> together;  // frames in a row closer than 0.5
        int longest = 0;
        for (const json& f : r.frames) {
            if (f["state"] != "Play") {
                together.clear();
                continue;
            }
            const json& ps = f["players"];
            for (int i = 0; i < 8; ++i)
                for (int j = i + 1; j < 8; ++j) {
                    const double d = std::hypot(ps[i]["p"][0].get<double>() - ps[j]["p"][0].get<double>(),
                                                ps[i]["p"][2].get<double>() - ps[j]["p"][2].get<double>());
                    int& n = together[{i, j}];
                    n = d < 0.5 ? n + 1 : 0;
                    longest = std::max(longest, n);
                }
        }
        EXPECT_LT(longest, 60) << "two footballers stood inside each other for a second";
    }
}

}  // namespace
