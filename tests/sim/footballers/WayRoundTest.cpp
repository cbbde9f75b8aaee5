// A footballer steering to a spot straight behind another footballer who
// stands still goes round him instead of shoving him along or stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "match/Ball.h"
#include "match/GameControl.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::Player;

namespace {

class WayRound : public toop::testing::FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
        // The ball far off in a corner, out of everyone's way.
        ball().transform().SetPosition({-15, 0.3f, 8});
        Step();
    }
};

TEST_F(WayRound, AFootballerGetsRoundABodyStandingOnHisWayWithinASecondAndAHalf) {
    struct Case {
        const char* what;
        Vector3 from, blocker, target;
        int blockerSide;
        bool alongTheEdge;  // z moved to the pitch clamp's far limit
    } cases[] = {
        {"an opponent dead ahead", {0, 0, -3}, {0, 0, -1}, {0, 0, 3}, 2, false},
        {"a team-mate dead ahead", {-4, 0, 0}, {-2, 0, 0}, {4, 0, 0}, 1, false},
        {"an opponent a little to one side", {0, 0, 3}, {0.3f, 0, 1}, {0, 0, -3}, 2, false},
        // Along the edge his right-hand side is off the pitch: he passes on the left.
        {"an opponent on the edge of the pitch", {-6, 0, 0}, {-4, 0, 0}, {2, 0, 0}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearThePitch();
        Player& runner = at(1, 2);
        Player& blocker = at(c.blockerSide, 3);
        Vector3 from = c.from, stand = c.blocker, target = c.target;
        if (c.alongTheEdge) {
            const float edge = Gameplay::Court::MainCourt->FieldSize.z - Player::kPitchClampMargin;
            from.z = stand.z = target.z = -edge;  // the right of a run towards +x is -z
        }
        Put(runner, from);
        Put(blocker, stand);
        Step();
        runner.m_PlayerMovement->SetMovement(target, 0.5f);
        bool arrived = false;
        float worstPush = 0;
        for (int i = 0; i < 90 && !arrived; ++i) {
            Step();
            // The blocker stands (no brain): only the runner's shoving could move him.
            worstPush = std::max(worstPush, engine::FlatDistance(pos(blocker), stand));
            arrived = engine::FlatDistance(pos(runner), target) <= 0.6f;
            if (!runner.m_PlayerMovement->m_AutoMoveToTarget && !arrived) break;
        }
        EXPECT_TRUE(arrived) << "ended at " << pos(runner).x << "," << pos(runner).z;
        EXPECT_LT(worstPush, 0.3f);
    }
}

}  // namespace
