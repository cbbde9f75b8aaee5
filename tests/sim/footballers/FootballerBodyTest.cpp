// A footballer's body on a tiny world: speed, steering, static movements,
// turning and the pitch clamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "footballers/FootballerTuning.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "match/Court.h"

using engine::Vector3;
using Gameplay::Player;
using Gameplay::PlayerStates;

namespace {

// A fixed step lets the tests work out expected speeds and angles exactly.
constexpr float kDt = 1.0f / 60.0f;

// The tuning is set before the components exist, and the one frame at the end of SetUp lets them
// start before a test touches them. Tests may then call single methods directly or run whole
// frames, where steering, physics and the clamp work together.
class FootballerBody : public ::testing::Test {
protected:
    engine::World world;
    Player* player = nullptr;
    Gameplay::PlayerPhysics* physics = nullptr;
    Gameplay::PlayerMovement* movement = nullptr;

    void SetUp() override {
        world.log.echo = false;
        // The shipped figures (speeds, grip), as a session reads them at start.
        Gameplay::SetFootballerTuning(
            Gameplay::LoadFootballerTuning(std::string(TOOP_SOURCE_DIR) + "/content"));
        auto* court = world.CreateGameObject("Court")->AddComponent<Gameplay::Court>();
        // Measured from the centre to the lines. A footballer is kept one unit inside, which gives
        // the limits of 19 and 11 used throughout these tests.
        court->FieldSize = {20, 0, 12};
        engine::GameObject* obj = world.CreateGameObject("Footballer");
        world.BeginBuild();
        movement = obj->AddComponent<Gameplay::PlayerMovement>();
        player = obj->AddComponent<Player>();
        physics = obj->AddComponent<Gameplay::PlayerPhysics>();
        world.EndBuild();
        world.Frame(kDt);  // starts
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
    Vector3 pos() { return player->transform().position(); }
    // 0 faces along +z and 90 along +x, so positive is to the right. The result lies between -180
    // and 180, and Face is the reverse of it.
    float Heading() {
        Vector3 f = player->transform().forward();
        return std::atan2(f.x, f.z) * engine::kRad2Deg;
    }
    void Face(float degrees) {
        float r = degrees * engine::kDeg2Rad;
        player->transform().SetForward({std::sin(r), 0, std::cos(r)});
    }
};

// The first step shows the order of work: 50 / 60 gives 0.833, and damping by 2 dt leaves 0.806.
// At top speed the cap comes before the damping, so the speed settles at 9.667 and never shows the
// full 10.
TEST_F(FootballerBody, SpeedRisesToJustBelowTheCapAndDiesAwayWithoutInput) {
    physics->m_MaxSpeed = 10;
    physics->m_RunSpeed = 50;
    physics->m_MoveInput = {1, 0, 0};
    physics->Integrate(kDt);
    EXPECT_NEAR(physics->m_Velocity.x, 50 * kDt * (1 - 2 * kDt), 1e-5f);
    EXPECT_EQ(physics->m_MoveInput, Vector3{});  // used once
    // Each step uses up the input, so it has to be set again every time round.
    for (int i = 0; i < 300; ++i) {
        physics->m_MoveInput = {1, 0, 0};
        physics->Integrate(kDt);
    }
    // Capped at 10, then damped by 2 dt.
    EXPECT_NEAR(physics->m_Velocity.magnitude(), 10 * (1 - 2 * kDt), 1e-4f);
    float v = physics->m_Velocity.magnitude();
    // With no input the damping is four times as strong, 8 dt: 9.667 falls to 8.378 in one step.
    physics->Integrate(kDt);
    EXPECT_NEAR(physics->m_Velocity.magnitude(), v * (1 - 8 * kDt), 1e-4f);
    EXPECT_EQ(physics->m_Velocity.y, 0);
    EXPECT_GE(pos().y, 0);  // the push down stops at the ground
}

// The velocity is kept for when physics comes back, but the input is dropped, so an old wish to
// move cannot act later.
TEST_F(FootballerBody, DisabledPhysicsNeitherMovesNorKeepsTheInput) {
    physics->m_Velocity = {5, 0, 0};
    physics->m_DisablePhysics = true;
    physics->m_MoveInput = {1, 0, 0};
    Vector3 before = pos();
    physics->Integrate(kDt);
    EXPECT_EQ(pos(), before);
    EXPECT_EQ(physics->m_MoveInput, Vector3{});
    EXPECT_EQ(physics->m_Velocity.x, 5);
}

// The direction is the flat vector to the target, cut to a length of at most 1. A target 0.8 away
// gives 0.8 and one 5 away gives 1. The target's height of 3 is dropped before the distance is
// taken, or the first case would lie outside its radius.
TEST_F(FootballerBody, SteeringTowardsAPoint) {
    struct Case {
        float distance, radius;
        float directionLength;
        bool reached;
    };
    const Case cases[] = {
        {0.5f, 1, 0, true},         // inside the radius: reached at once
        {0.8f, 0.2f, 0.8f, false},  // short of a unit: not normalised
        {5, 1, 1, false},
    };
    for (const Case& c : cases) {
        player->transform().SetPosition({0, 0, 0});
        movement->SetMovement({c.distance, 3, 0}, c.radius);
        EXPECT_EQ(movement->MoveTarget.y, 0);
        movement->UpdateSteering();
        EXPECT_NEAR(movement->MoveDirection.magnitude(), c.directionLength, 1e-5f) << c.distance;
        EXPECT_EQ(movement->m_IsInTargetRange, c.reached) << c.distance;
        EXPECT_EQ(movement->m_AutoMoveToTarget, !c.reached) << c.distance;
    }
    movement->CancelMovement();
    movement->UpdateSteering();
    EXPECT_EQ(movement->MoveDirection, Vector3{});
    EXPECT_FALSE(movement->m_IsInTargetRange);
    EXPECT_EQ(movement->m_AutoMoveRadius, 1);
}

TEST_F(FootballerBody, FootballerWalksToItsSteeringTarget) {
    movement->SetMovement({6, 0, 0}, 1);
    // The count is a limit of 3 seconds, so a footballer that never arrives fails the test and
    // does not hang it.
    for (int i = 0; i < 180 && !movement->m_IsInTargetRange; ++i) Frame();
    EXPECT_TRUE(movement->m_IsInTargetRange);
    // Steering stops at the radius, not at the point: 6 less 1 is 5, with some room for the way
    // the body slows down.
    EXPECT_NEAR(pos().x, 5, 0.3f);
    EXPECT_NEAR(Heading(), 90, 1e-3f);  // turned along the way
}

TEST_F(FootballerBody, StaticMovementEndsEveryFrameInsideThePitch) {
    player->transform().SetPosition({17, 0, 0});
    // From 17 the movement aims at 22, beyond the limit of 19, so the clamp has to act while the
    // movement is still running. That z stays 0 at the end shows the second request left no trace.
    movement->SetStaticMovement({5, 0, 0}, 0.1f, true);
    EXPECT_TRUE(player->m_MovementLocked);
    // A second request while one runs is ignored.
    movement->SetStaticMovement({0, 0, -5}, 0.1f, true);
    while (movement->m_OnStaticMovement) {
        Frame();
        EXPECT_LE(pos().x, 19.0f);
    }
    // The last placement, at the unclamped end, is clamped before the frame is over.
    EXPECT_FLOAT_EQ(pos().x, 19);
    EXPECT_FLOAT_EQ(pos().z, 0);
    EXPECT_FALSE(player->m_MovementLocked);  // unlocked at the end when asked
}

TEST_F(FootballerBody, RunningIntoTheLinesEndsEveryFrameAtTheLimit) {
    struct Case {
        Vector3 target;
        // A coordinate of 0 means that reaching the limit is not checked on that axis.
        Vector3 limit;  // the coordinates that must be reached and never passed
    };
    const Case cases[] = {
        {{0, 0, 30}, {0, 0, 11}},
        {{0, 0, -30}, {0, 0, -11}},
        {{40, 0, 0}, {19, 0, 0}},
        {{-40, 0, 40}, {-19, 0, 11}},
    };
    for (const Case& c : cases) {
        player->transform().SetPosition({0, 0, 0});
        // Cleared so that speed from the case before does not carry into this one.
        physics->m_Velocity = {};
        movement->SetMovement(c.target, 1);
        // Starts at 0 and keeps the largest overshoot, so a single frame outside the limit in the
        // 4 seconds is enough to fail.
        float worst = 0;  // how far beyond the limit a frame ended
        for (int i = 0; i < 240; ++i) {
            player->SetCommand(Gameplay::PlayerCommandes::Sprint);
            Frame();
            worst = std::max({worst, std::fabs(pos().x) - 19, std::fabs(pos().z) - 11});
        }
        EXPECT_LE(worst, 0.0f) << c.target.x << "," << c.target.z;
        if (c.limit.x != 0) {
            EXPECT_FLOAT_EQ(pos().x, c.limit.x);
        }
        if (c.limit.z != 0) {
            EXPECT_FLOAT_EQ(pos().z, c.limit.z);
        }
    }
}

TEST_F(FootballerBody, StaticMovementTakesItsTimeAndStaysLockedUnlessAsked) {
    player->transform().SetPosition({0, 0, 0});
    // 12 of the 24 frames bring the body half way, to about 1, and 14 more go two frames past the
    // end. With false as the last argument both locks and the disabled physics remain, and the
    // caller has to release them through UnlockMovementAndRotation.
    movement->SetStaticMovement({0, 0, 2}, 0.4f, false);
    Frame(12);  // 0.2 s
    EXPECT_NEAR(pos().z, 1, 0.1f);
    Frame(14);
    EXPECT_FALSE(movement->m_OnStaticMovement);
    EXPECT_FLOAT_EQ(pos().z, 2);
    EXPECT_TRUE(player->m_MovementLocked);
    EXPECT_TRUE(player->m_RotationLocked);
    EXPECT_TRUE(physics->m_DisablePhysics);
}

TEST_F(FootballerBody, TurningSnapsInsideFiveDegreesAndOtherwiseTurnsAtThreeHundred) {
    struct Case {
        float offset;    // degrees between facing and wish, + to the right
        float expected;  // heading after one turn
    };
    const float step = 300 * kDt;  // 5 degrees at 60 frames a second
    // A wish 4 degrees off is met exactly, while 6 degrees gets only one step of 5. At 170 and
    // -170 the signs show that the turn takes the shorter way round.
    const Case cases[] = {
        {4, 4}, {-4, -4}, {6, step}, {-6, -step}, {90, step}, {170, step}, {-170, -step},
    };
    for (const Case& c : cases) {
        Face(0);
        float r = c.offset * engine::kDeg2Rad;
        // No frame is run here, so the time step that the turn reads must be set by hand.
        world.time.deltaTime = kDt;
        player->RotateTowardDirection({std::sin(r), 7, std::cos(r)});  // the height is ignored
        EXPECT_NEAR(Heading(), c.expected, 1e-3f) << c.offset;
    }
}

TEST_F(FootballerBody, NoTurningWhenLockedOrDownButLookAtTargetIgnoresTheLock) {
    world.time.deltaTime = kDt;
    // Being down stops each way of turning, LookAtTarget included. A lock, tried further below,
    // stops the gradual turn but lets LookAtTarget through.
    for (PlayerStates s :
         {PlayerStates::Tackle, PlayerStates::Falling, PlayerStates::Fall, PlayerStates::GetUp}) {
        Face(0);
        player->PlayerState = s;
        player->RotateTowardDirection({1, 0, 0});
        player->RotateTowardPosition({5, 0, 0});
        EXPECT_FALSE(player->RotateTowardPosition({5, 0, 0}, 90));
        player->LookAtTarget({5, 0, 0});
        EXPECT_NEAR(Heading(), 0, 1e-4f) << Gameplay::PlayerStateName(s);
    }
    // The loop leaves the player in its last state, which would block turning by itself and hide
    // the effect of the lock.
    player->PlayerState = PlayerStates::FreeWalk;
    player->LockMovementAndRotation();
    Face(0);
    player->RotateTowardDirection({1, 0, 0});
    EXPECT_NEAR(Heading(), 0, 1e-4f);
    player->LookAtTarget({5, 0, 0});
    EXPECT_NEAR(Heading(), 90, 1e-4f);
    player->UnlockMovementAndRotation();
    EXPECT_FALSE(player->m_RotationLocked || player->m_MovementLocked || physics->m_DisablePhysics);
}

TEST_F(FootballerBody, RotateTowardPositionTellsWhetherTheFacingIsWithinTheAngle) {
    world.time.deltaTime = kDt;
    player->transform().SetPosition({0, 0, 0});
    Face(0);
    // The call turns first and then judges what is left: 40 degrees is still more than 10.
    EXPECT_FALSE(player->RotateTowardPosition({10, 0, 10}, 10));  // 45 off, turned 5
    EXPECT_NEAR(Heading(), 5, 1e-3f);
    // 45 covers the 40 degrees that were left, so this call succeeds although the body does not
    // face the target yet.
    EXPECT_TRUE(player->RotateTowardPosition({10, 0, 10}, 45));
}

// Only x and z are clamped, each on its own, and the height of 1 passes through. 11.5 is still
// short of the line at 12 but already past the limit of 11.
TEST_F(FootballerBody, ClampKeepsAUnitInsideThePitch) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{25, 1, 3}, {19, 1, 3}},
        {{-25, 0, -30}, {-19, 0, -11}},
        {{0, 0, 11.5f}, {0, 0, 11}},
        {{18.9f, 0, -10.9f}, {18.9f, 0, -10.9f}},
    };
    for (const Case& c : cases) {
        player->transform().SetPosition(c.in);
        player->ClampPosition();
        EXPECT_EQ(pos(), c.out);
    }
}

// Holding the sprint command with no stamina neither raises the cap nor lets power come back. Once
// the command stops, 60 frames, or one second, restore 0.1.
TEST_F(FootballerBody, SprintWithoutStaminaKeepsTheNormalCapAndDoesNotRecover) {
    player->SprintPower = 0;
    for (int i = 0; i < 30; ++i) {
        player->SetCommand(Gameplay::PlayerCommandes::Sprint);
        Frame();
        EXPECT_FLOAT_EQ(physics->m_MaxSpeed, 10);
    }
    EXPECT_EQ(player->SprintPower, 0);
    Frame(60);
    EXPECT_NEAR(player->SprintPower, 0.1f, 1e-3f);
}

TEST_F(FootballerBody, HorizontalDistanceCountsTheFootballersOwnHeight) {
    player->transform().SetPosition({0, 2, 0});
    // The target's height of 10 is dropped but the footballer's own 2 is not, which gives the root
    // of 3 * 3 + 2 * 2, or 13. The result is the flat distance only for a footballer at height 0.
    EXPECT_NEAR(player->HDistanceToPosition({3, 10, 0}), std::sqrt(13.0f), 1e-5f);
}

}  // namespace
