// How the ball leaves the foot: launch speed, lift and spin of every kind of
// kick, the user's aim along the goal line, and the reach test.
#include <cmath>
#include <optional>

#include "engine/physics/Physics.h"
#include "footballers/FootballerTuning.h"
#include "presentation/CameraControl.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::GameStates;
using Gameplay::Player;
using Gameplay::ShotTypes;

namespace toop::testing {

// Checks how KickBall turns a footballer's shot fields into the ball's velocity and spin, and what
// it does to ownership, game state, control and the camera. Kicker hands over the ball and sets it
// at a fixed offset, a test fills in the kind, charge and direction or receiver, and KickBall
// launches. Velocity and Spin read the rigid body straight after the kick, before a frame can let
// gravity or drag change it. A kick clears the shot fields, so they are set again for each one.
// UpdateAim, which the users' shots need first, and the reach test are checked as well.
class Kick : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
    }
    // Side 1's place 1 at a spot with the ball at its feet, 0.55 ahead (the
    // numbers below are worked out for that spot); side 1 attacks +x.
    Player& Kicker(Vector3 where, Vector3 facing, ControlTypes control = ControlTypes::AI) {
        Player& k = at(1, 1);
        Put(k, where, facing);
        // Comes after Put because GiveBall moves the ball to the footballer's current position. It
        // also releases the ball from its last owner, so Kicker can be called again after a kick.
        GiveBall(k);
        // Replaces the place GiveBall chose with one that does not depend on the animation pose.
        // At the origin facing +x the ball sits at (0.55, 0.25, 0), and the expected pass
        // directions start from there.
        ball().transform().SetPosition(where + k.transform().forward() * 0.55f + Vector3{0, 0.25f, 0});
        // Set last, because GiveBall calls SetControlForPlayer and the control type asked for here
        // must be the one that stands.
        k.ControlType = control;
        return k;
    }
    Vector3 Velocity() { return ball().m_RigidBody->velocity(); }
    Vector3 Spin() { return ball().m_RigidBody->angularVelocity(); }
    static Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
};

TEST_F(Kick, LaunchValuesByKindOfKick) {
    struct Case {
        const char* name;
        ShotTypes type;
        float charge;
        Vector3 aiDirection;          // ShotDirection written by the computer
        std::optional<Vector3> mate;  // receiver's position
        float horizontal, upward;     // launch speed along the ground, and upwards
        Vector3 flatDirection;        // where the launch points on the ground
        float spinK;                  // angular velocity = k * (facing x up)
    };
    // These lengths include the drop from the ball's height of 0.25 to the ground. Forward, the
    // aim is (9, 0, 6), so the direction is (8.45, -0.25, 6) with length 10.3666, of which 10.3635
    // lies along the ground. Backward nothing is added to the receiver's spot: (-8.55, -0.25, 6)
    // has length 10.4482.
    const float fwd = 10.3666f, back = 10.4482f;  // lengths of the forward and backward pass directions
    // Charge adds speed in proportion: a half-charged shot flies at 20 + 0.5 * 10 = 25, a full
    // power shot at 20 + 15 = 35, and a half-charged pass to a receiver at 23 + 0.5 * 20 = 33. A
    // pass to a receiver follows the sloping direction and then gains 1 upwards, so the forward
    // one rises at 1 - 23 * 0.25 / 10.3666, about 0.445. Crosses and headers without a target give
    // the same launch at charge 1 and charge 0.
    const Case cases[] = {
        {"shot", ShotTypes::Shot, 0, {1, 0.5f, 0}, {}, 20, 6, {1, 0, 0}, 0.1f},
        {"shot half charged", ShotTypes::Shot, 0.5f, {1, 0, 0}, {}, 25, 6, {1, 0, 0}, 0.1f},
        {"shot flattened", ShotTypes::Shot, 0, {0.6f, 3, 0.8f}, {}, 20, 6, {0.6f, 0, 0.8f}, 0.1f},
        {"power shot full", ShotTypes::PowerShot, 1, {1, 0, 0}, {}, 35, 6, {1, 0, 0}, 0.1f},
        {"pass, no target", ShotTypes::Pass, 0, {}, {}, 10, 4, {1, 0, 0}, -186},
        {"pass, no target, half", ShotTypes::Pass, 0.5f, {}, {}, 15, 4, {1, 0, 0}, -186},
        {"cross, no target", ShotTypes::Cross, 1, {}, {}, 20, 5, {1, 0, 0}, -186},
        {"header kind, no target", ShotTypes::Header, 0, {}, {}, 20, 5, {1, 0, 0}, -186},
        // Forward: one unit beyond the receiver; 20 + 0.3 * 10.
        {"forward pass",
         ShotTypes::Pass,
         0,
         {},
         Vector3{8, 0, 6},
         23 * 10.3635f / fwd,
         1 - 23 * 0.25f / fwd,
         {8.45f, 0, 6},
         -20},
        {"backward pass",
         ShotTypes::Pass,
         0,
         {},
         Vector3{-8, 0, 6},
         23 * 10.4452f / back,
         1 - 23 * 0.25f / back,
         {-8.55f, 0, 6},
         -20},
        {"charged pass",
         ShotTypes::Pass,
         0.5f,
         {},
         Vector3{-8, 0, 6},
         33 * 10.4452f / back,
         1 - 33 * 0.25f / back,
         {-8.55f, 0, 6},
         -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& k = Kicker({0, 0, 0}, {1, 0, 0});
        if (c.mate) {
            Put(at(1, 2), *c.mate);
            k.TargetPlayer = &at(1, 2);
        }
        k.ShotType = c.type;
        k.ShotChargePower = c.charge;
        k.ShotDirection = c.aiDirection;
        k.KickBall();
        Vector3 v = Velocity();
        EXPECT_NEAR(Flat(v).magnitude(), c.horizontal, 2e-3f);
        EXPECT_NEAR(v.y, c.upward, 2e-3f);
        EXPECT_NEAR(engine::Angle(Flat(v), c.flatDirection), 0, 0.05f);
        Vector3 spin = Spin();
        EXPECT_NEAR(spin.z, c.spinK, 1e-3f);  // facing +x: facing x up = +z
        EXPECT_NEAR(spin.x, 0, 1e-4f);
        // Every kick consumes its fields and the ownership.
        EXPECT_FALSE(k.OwnBall);
        EXPECT_EQ(k.ShotType, ShotTypes::None);
        EXPECT_EQ(k.ShotPower, 0);
        EXPECT_EQ(k.ShotChargePower, 0);
        EXPECT_EQ(k.TargetPlayer, nullptr);
        EXPECT_FALSE(ball().Owner);
        EXPECT_EQ(ball().LastPlayer.get(), &k);
        EXPECT_FALSE(ball().isKinematic());
        // Parks the receiver on the corner spot that the kicker left empty, away from the next
        // case's ball.
        Put(at(1, 2), {-13, 0, -10});
    }
}

TEST_F(Kick, CrossToAReceiverLiftsWithTheDistance) {
    struct Case {
        float distance, upward;
    };
    // 30 and 40 both lift by 7, so the lift has stopped growing by 30; at 10 it is only 5.5.
    for (const Case& c : {Case{30, 7}, Case{10, 5.5f}, Case{40, 7}}) {
        SCOPED_TRACE(c.distance);
        Player& k = Kicker({-15, 0, -5}, {1, 0, 0});
        Vector3 b = ball().transform().position();
        // (0.6, 0.8) has length 1, so a distance of 10 puts the receiver 6 along x and 8 along z
        // from the ball, not from the kicker.
        Vector3 mate = b + Vector3{c.distance * 0.6f, 0, c.distance * 0.8f};
        mate.y = b.y;  // the receiver's point level with the ball: the distance is exact
        Put(at(1, 2), mate);
        at(1, 2).transform().SetPosition(mate);
        k.TargetPlayer = &at(1, 2);
        k.ShotType = ShotTypes::Cross;
        k.KickBall();
        Vector3 v = Velocity();
        EXPECT_NEAR(v.y, c.upward, 1e-3f);
        EXPECT_NEAR(engine::Angle(Flat(v), {0.6f, 0, 0.8f}), 0, 0.05f);
        EXPECT_NEAR(Spin().z, -15, 1e-3f);
        // Flight time of the lift back to the launch height carries it onto the receiver.
        float T = 2 * c.upward / -world().physics->gravity().y;
        EXPECT_NEAR(Flat(v).magnitude() * T, c.distance, 1e-2f);
        Put(at(1, 2), {-13, 0, -10});
    }
}

TEST_F(Kick, ShotsShakeTheCameraByTheirKind) {
    auto& cam = *Gameplay::CameraControl::MainCameraControl;
    // The power shot comes last on purpose: its radius of 2 is still running for the check after
    // the loop.
    for (auto [type, radius] : {std::pair{ShotTypes::Shot, 1.0f}, std::pair{ShotTypes::PowerShot, 2.0f}}) {
        // A running shake can hold on to a bigger radius, so each kind is measured from a still
        // camera.
        cam.ShakeTimer = 0;
        cam.ShakeRadius = 0;
        Player& k = Kicker({0, 0, 0}, {1, 0, 0});
        k.ShotType = type;
        k.ShotDirection = {1, 0, 0};
        k.KickBall();
        EXPECT_FLOAT_EQ(cam.ShakeRadius, radius);
        EXPECT_FLOAT_EQ(cam.ShakeTimer, 0.5f);
    }
    // A running bigger shake keeps its radius.
    Player& k = Kicker({0, 0, 0}, {1, 0, 0});
    k.ShotType = ShotTypes::Shot;
    k.ShotDirection = {1, 0, 0};
    k.KickBall();
    EXPECT_FLOAT_EQ(cam.ShakeRadius, 2);
}

TEST_F(Kick, UsersShotFacingAwayFliesAtTheGoalCentreWithSomeSpread) {
    // Repeated because the spread may differ from kick to kick, and a single kick would say little
    // about its limit.
    for (int i = 0; i < 5; ++i) {
        Player& k = Kicker({0, 0, 3}, {-1, 0, 0}, ControlTypes::Player);
        k.UpdateAim();
        EXPECT_EQ(k.ShotTarget, Vector3(20, 0, 0));
        Vector3 b = ball().transform().position();
        k.ShotType = ShotTypes::Shot;
        k.KickBall();
        Vector3 v = Velocity();
        // The shot must go towards the goal although the footballer faces away from it. This also
        // guards the division by v.x below.
        ASSERT_GT(v.x, 0);
        // The aim point on the goal line is the centre moved by up to 1 across.
        float z = b.z + v.z / v.x * (20 - b.x);
        EXPECT_LE(std::fabs(z), 1.0f + 1e-3f);
        EXPECT_NEAR(Flat(v).magnitude(), 20, 1e-3f);
    }
}

TEST_F(Kick, ComputersShotKeepsItsDirectionWithoutSpread) {
    for (int i = 0; i < 5; ++i) {
        Player& k = Kicker({0, 0, 3}, {-1, 0, 0});
        k.ShotType = ShotTypes::Shot;
        // Neither the facing nor the way to the goal, so the launch can only have taken it from
        // this field. Any spread would show up as speed along x.
        k.ShotDirection = {0, 0, 1};
        k.KickBall();
        EXPECT_NEAR(Velocity().x, 0, 1e-5f);
        EXPECT_NEAR(Velocity().z, 20, 1e-4f);
        // LookTarget holds a direction here, not a point on the pitch. Seen from (0, 0, 3), the
        // point (0, 0, 1) lies towards -z, yet the footballer ends up facing +z.
        EXPECT_EQ(k.LookTarget, Vector3(0, 0, 1));
        EXPECT_NEAR(k.transform().forward().z, 1, 1e-5f);  // turned along the kick
    }
}

TEST_F(Kick, AimSlidesAlongTheGoalLineWithTheFacing) {
    struct Case {
        float degrees;  // facing, from +x towards +z
        float expectedZ;
    };
    // At 10 degrees the facing ray from the ball (0.55 ahead) meets the line
    // x = 20 at z = 0.0955 + tan(10) * 19.458; 45 degrees is past the 5.5 cap.
    const Case cases[] = {{0, 0}, {10, 0.3f * (0.0955f + 0.17633f * 19.4584f)}, {45, 5.5f}, {-45, -5.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        float r = c.degrees * engine::kDeg2Rad;
        Player& k = Kicker({0, 0, 0}, {std::cos(r), 0, std::sin(r)}, ControlTypes::Player);
        k.UpdateAim();
        EXPECT_FLOAT_EQ(k.ShotTarget.x, 20);
        EXPECT_NEAR(k.ShotTarget.z, c.expectedZ, 2e-3f);
        Vector3 b = ball().transform().position();
        // The direction keeps its full length from the ball to the aim point: straight ahead it is
        // about 19.45 long, not 1.
        EXPECT_NEAR(Distance(k.ShotDirection, k.ShotTarget - b), 0, 1e-4f);
    }
}

TEST_F(Kick, SetPieceKicksStartPlayOtherStatesStay) {
    struct Case {
        GameStates before, after;
    };
    const Case cases[] = {
        {GameStates::ReadyToStart, GameStates::Play}, {GameStates::FoulFreeKick, GameStates::Play},
        {GameStates::GoalKick, GameStates::Play},     {GameStates::CornerKick, GameStates::Play},
        {GameStates::FreeKick, GameStates::Play},     {GameStates::OutThrow, GameStates::OutThrow},
        {GameStates::Goal, GameStates::Goal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Gameplay::GameStateName(c.before));
        Player& k = Kicker({0, 0, 0}, {1, 0, 0});
        // Written to the field directly, so that nothing StartState does can disturb the ball just
        // handed over.
        gc().GameState = c.before;
        // A time the match clock cannot show, so a match with the current time below proves that
        // the kick restarted the state's clock.
        gc().StateStartTime = -5;
        k.ShotType = ShotTypes::Pass;
        k.KickBall();
        EXPECT_EQ(gc().GameState, c.after);
        if (c.after != c.before) {
            EXPECT_FLOAT_EQ(gc().StateStartTime, world().time.time);
        }
    }
}

TEST_F(Kick, KeepersPassHandsTheUsersControlToTheReceiverAndSetsTheirJobs) {
    Player& keeper = at(1, 0);
    Put(keeper, {-17, 0, 0}, {1, 0, 0});
    GiveBall(keeper);
    Player& mate = at(1, 2);
    Put(mate, {-8, 0, 3});
    keeper.TargetPlayer = &mate;
    keeper.ShotType = ShotTypes::Pass;
    keeper.KickBall();
    // No frame runs after the kick, so control and jobs must already have changed hands when
    // KickBall returns.
    EXPECT_EQ(mate.ControlType, ControlTypes::Player);
    EXPECT_EQ(keeper.ControlType, ControlTypes::AI);
    EXPECT_EQ(mate.AIControl->Job, Gameplay::Jobs::WaitForPass);
    EXPECT_EQ(keeper.AIControl->Job, Gameplay::Jobs::WaitForBall);
    // An outfield footballer's pass leaves the control where it is.
    Step();
    GiveBall(mate);
    Player& other = at(1, 3);
    Put(other, {0, 0, 3});
    // Puts the new carrier back in place after the frame above, facing the next receiver 8 ahead.
    Put(mate, {-8, 0, 3}, {1, 0, 0});
    mate.TargetPlayer = &other;
    mate.ShotType = ShotTypes::Pass;
    mate.KickBall();
    EXPECT_EQ(mate.ControlType, ControlTypes::Player);
    EXPECT_EQ(other.ControlType, ControlTypes::AI);
}

TEST_F(Kick, KickWithoutTheBallChangesNothing) {
    Player& owner = Kicker({0, 0, 0}, {1, 0, 0});
    Player& other = at(1, 2);
    Put(other, {5, 0, 5});
    // A real kick would reset the kind to None and the charge to 0, so values that survive show
    // that KickBall left early for a footballer without the ball.
    other.ShotType = ShotTypes::Shot;
    other.ShotChargePower = 0.7f;
    other.KickBall();
    EXPECT_EQ(other.ShotType, ShotTypes::Shot);
    EXPECT_FLOAT_EQ(other.ShotChargePower, 0.7f);
    EXPECT_EQ(ball().Owner.get(), &owner);
    EXPECT_TRUE(ball().isKinematic());
}

// The launch follows the figures of content/footballers.json, not numbers of its own.
TEST_F(Kick, LaunchFollowsTheKickFigures) {
    // The figures are shared by the whole process, so the shipped ones are kept and put back at
    // the end. The checks between use EXPECT, not ASSERT, because an early return would leave the
    // changed figures to later tests.
    const Gameplay::FootballerTuning shipped = Gameplay::Tuning();
    Gameplay::FootballerTuning t = shipped;
    t.kick.shotSpeed = 30;
    t.kick.powerShotChargeSpeed = 4;
    t.kick.shotLift = 9;
    t.kick.shotBackspin = 0.5f;
    t.kick.loosePassSpeed = 7;
    t.kick.loosePassLift = 2;
    t.kick.looseTopspin = 50;
    Gameplay::SetFootballerTuning(t);
    Player& k = Kicker({0, 0, 0}, {1, 0, 0});
    k.ShotType = ShotTypes::PowerShot;
    k.ShotChargePower = 1;
    k.ShotDirection = {1, 0, 0};
    k.KickBall();
    // Base speed plus the full charge: 30 + 1 * 4.
    EXPECT_NEAR(Flat(Velocity()).magnitude(), 34, 2e-3f);
    EXPECT_NEAR(Velocity().y, 9, 2e-3f);
    EXPECT_NEAR(Spin().z, 0.5f, 1e-4f);
    // Hands the ball back to the same footballer, so k stays valid. The first kick used up the
    // charge, so the pass flies at the bare loose speed of 7.
    Kicker({0, 0, 0}, {1, 0, 0});
    k.ShotType = ShotTypes::Pass;
    k.KickBall();
    EXPECT_NEAR(Flat(Velocity()).magnitude(), 7, 2e-3f);
    EXPECT_NEAR(Velocity().y, 2, 2e-3f);
    // The figure is a positive 50, but topspin turns against the axis of facing x up, hence the
    // minus; the shot's backspin above turns with it.
    EXPECT_NEAR(Spin().z, -50, 1e-3f);
    Gameplay::SetFootballerTuning(shipped);
}

TEST_F(Kick, ReachOfALooseBall) {
    struct Case {
        float height, distance;
        int expected;  // 0 out of reach, 1 at the feet, 2 at head height
    };
    // The pairs sit on both sides of each limit: 1.5 away is in reach and 1.6 is not, height 1.0
    // counts as the feet and 1.2 as the head, and 3.5 is too high even at 0.2 away. Distance is
    // measured along the ground: a ball 3.0 up and 1.0 away still counts.
    const Case cases[] = {
        {0.5f, 1.2f, 1}, {0.25f, 1.5f, 1}, {1.0f, 1.5f, 1}, {0.5f, 1.6f, 0}, {2.5f, 1.5f, 2},
        {1.2f, 0.3f, 2}, {3.0f, 1.0f, 2},  {2.5f, 1.6f, 0}, {3.5f, 0.2f, 0},
    };
    Player& p = at(1, 2);
    Put(p, {0, 0, 0});
    for (const Case& c : cases) {
        PlaceBall({c.distance, c.height, 0});
        EXPECT_EQ(p.BallToPlayerPosition(), c.expected)
            << "height " << c.height << " distance " << c.distance;
    }
}

}  // namespace toop::testing
