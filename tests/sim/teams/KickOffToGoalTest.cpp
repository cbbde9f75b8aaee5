// A whole attack by the user, keys only: kick-off, the pass, a run down the
// wing and a shot into the net, seen in the trace.
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/sim/footballers/FootballerFixture.h"

using engine::KeyCode;
using Gameplay::GameStates;
using Gameplay::Player;

namespace toop::testing {

class KickOffToGoal : public FootballerMatch {
protected:
    std::string tracePath;
    void SetUp() override {
        tracePath = (std::filesystem::temp_directory_path() /
                     ("toop-fb-goal-" + std::to_string(::getpid()) + ".jsonl"))
                        .string();
        StartFootballMatch({}, tracePath);
    }
    void TearDown() override {
        FootballerMatch::TearDown();
        std::filesystem::remove(tracePath);
    }
    // Holds keys until the controlled footballer is past a point along an axis, at most s seconds.
    bool RunUntil(std::initializer_list<KeyCode> keys, std::function<bool(engine::Vector3)> there, float s) {
        for (KeyCode k : keys) Hold(k);
        bool ok = false;
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Step();
            if (Player* me = controlled(); me && there(pos(*me))) {
                ok = true;
                break;
            }
        }
        for (KeyCode k : keys) Release(k);
        return ok;
    }
};

TEST_F(KickOffToGoal, UserScoresFromTheKickOffWithKeysAlone) {
    // The intro ends with Return once the first second is over.
    StepSeconds(1.2f);
    Tap(KeyCode::Return);
    ASSERT_EQ(gc().GameState, GameStates::ReadyToStart);
    StepSeconds(1.5f);  // the receiver may take the ball once CatchBallDelay is over
    Player* taker = controlled();
    ASSERT_EQ(taker, &at(1, 3));
    Tap(KeyCode::Z);  // the short pass to place 2
    StepSeconds(1.0f);
    ASSERT_EQ(gc().GameState, GameStates::Play);
    Player* me = controlled();
    ASSERT_EQ(me, &at(1, 2));
    ASSERT_TRUE(me->OwnBall);
    // Up the left wing (+z) to z = 5.5, then along it towards the goal at +x.
    ASSERT_TRUE(RunUntil(
        {KeyCode::UpArrow, KeyCode::RightArrow}, [](engine::Vector3 p) { return p.z >= 5.5f; }, 4));
    ASSERT_TRUE(RunUntil(
        {KeyCode::RightArrow}, [](engine::Vector3 p) { return p.x >= 8; }, 3));
    ASSERT_TRUE(me->OwnBall);
    // Shoot while still running: a short charge, then let go.
    Hold(KeyCode::RightArrow);
    Hold(KeyCode::X);
    Step(18);
    Release(KeyCode::X);
    Step();
    Release(KeyCode::RightArrow);
    for (int i = 0; i < 120 && gc().GameState == GameStates::Play; ++i) Step();
    EXPECT_EQ(gc().GameState, GameStates::Goal);
    StepSeconds(0.6f);  // the score counts half a second into the celebration
    EXPECT_EQ(side(1).Score, 1);
    EXPECT_EQ(gc().m_Stat_ShotCount[0], 1);
    EXPECT_EQ(gc().m_Stat_PassCount[0], 1);
    session.reset();  // flushes the trace

    // The trace lists all eight footballers every frame, and the goal.
    std::ifstream in(tracePath);
    std::string line;
    int frames = 0, goalFrame = -1, scorerWithBall = 0;
    nlohmann::json last;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        last = j;
        ++frames;
        if (j["state"] == "MatchIntro") continue;
        ASSERT_EQ(j["players"].size(), 8u) << "frame " << j["frame"];
        for (auto& p : j["players"]) {
            for (const char* key : {"side", "place", "p", "facing", "state", "job", "control", "ownBall",
                                    "sprintPower", "shotChargePower"})
                ASSERT_TRUE(p.contains(key)) << key;
            if (p["side"] == 1 && p["place"] == 2 && p["ownBall"] == true) ++scorerWithBall;
        }
        if (goalFrame < 0 && j["state"] == "Goal") goalFrame = j["frame"];
    }
    EXPECT_EQ(last["score"][0], 1);
    EXPECT_GT(frames, 200);
    EXPECT_GT(goalFrame, 0);
    EXPECT_GT(scorerWithBall, 60);  // it carried the ball for more than a second
}

}  // namespace toop::testing
