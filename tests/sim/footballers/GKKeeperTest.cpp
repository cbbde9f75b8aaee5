// The goalkeeper's own frame: the catch and its limits, holding and
// releasing the ball, no pitch clamp, and the dive.
#include "engine/anim/Animator.h"
#include "footballers/GKPlayer.h"
#include "footballers/anim/AnimNames.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::GameStates;
using Gameplay::GKPlayer;
using Gameplay::PlayerCommandes;
using Gameplay::PlayerStates;
using Gameplay::ShotTypes;

namespace toop::testing {

class Keeper : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
        keeper = dynamic_cast<GKPlayer*>(&at(1, 0));
        ASSERT_NE(keeper, nullptr);
        Put(*keeper, {-17, 0, 0}, {1, 0, 0});
        keeper->LoseBallTime = -10;
        Step();
    }
    Vector3 Chest() { return pos(*keeper) + Vector3{0, GKPlayer::kChestHeight, 0}; }
    // A free ball at a point, moving at a speed, and one keeper frame exactly then.
    void BallThere(Vector3 p, float speed) {
        PlaceBall(p, {0, 0, speed});
        ball().Velocity = speed;  // as the last physics step left it
        keeper->Update();
    }
    // The keeper holding the ball as after a catch.
    void Holding() {
        BallThere(Chest() + Vector3{0.5f, 0, 0}, 5);
        ASSERT_TRUE(keeper->OwnBall);
        ASSERT_TRUE(keeper->m_BallInHand);
    }
    GKPlayer* keeper = nullptr;
};

TEST_F(Keeper, CatchesWithinReachOfTheChestAndNoFasterThanNinety) {
    struct Case {
        const char* name;
        Vector3 offset;  // from the chest point
        float speed;
        bool caught;
    };
    const Case cases[] = {
        {"Near and fast", {1.2f, 0, 0}, 80, true},
        {"Near and too fast", {1.2f, 0, 0}, 91, false},
        {"At the limit", {0, 0, 1.3f}, 90, true},
        {"Too far", {1.4f, 0, 0}, 10, false},
        // At the feet, where an outfield footballer would take it: beyond the hands.
        {"At the feet", {1.1f, -0.8f, 0}, 2, false},
        {"Overhead", {0, 1.2f, 0}, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallThere(Chest() + c.offset, c.speed);
        EXPECT_EQ(keeper->OwnBall, c.caught);
        EXPECT_EQ(keeper->m_BallInHand, c.caught);
        if (c.caught) {
            EXPECT_EQ(ball().Owner.get(), keeper);
            EXPECT_TRUE(ball().isKinematic());
            EXPECT_EQ(keeper->PlayerTeam->InControlPlayer, 0);
        }
        gc().ReleaseBall();
        keeper->OwnBall = keeper->m_BallInHand = false;
        keeper->LoseBallTime = -10;
    }
}

TEST_F(Keeper, NoCatchRightAfterLettingGoNorOutsidePlayNorWhileLocked) {
    keeper->LoseBallTime = world().time.time - 1;  // let go a second ago
    BallThere(Chest() + Vector3{0.5f, 0, 0}, 5);
    EXPECT_FALSE(keeper->OwnBall);
    keeper->LoseBallTime = -10;
    gc().StartState(GameStates::Goal);
    BallThere(Chest() + Vector3{0.5f, 0, 0}, 5);
    EXPECT_FALSE(keeper->OwnBall);
    gc().StartState(GameStates::Play);
    ball().Lock = true;
    BallThere(Chest() + Vector3{0.5f, 0, 0}, 5);
    EXPECT_FALSE(keeper->OwnBall);
}

TEST_F(Keeper, AnyReleaseOfTheHeldBallIsAPassTypeKick) {
    for (PlayerCommandes cmd : {PlayerCommandes::Shoot, PlayerCommandes::Cross, PlayerCommandes::Pass}) {
        SCOPED_TRACE(static_cast<int>(cmd));
        Holding();
        Step();
        EXPECT_NEAR(Distance(ball().transform().position(), keeper->BallBonePosition()), 0,
                    0.1f);  // in the hands
        const int shots = gc().m_Stat_ShotCount[0], passes = gc().m_Stat_PassCount[0];
        keeper->SetCommand(cmd);
        keeper->Update();
        EXPECT_EQ(keeper->PlayerState, PlayerStates::Shoot);
        EXPECT_EQ(keeper->ShotType, ShotTypes::Pass);
        StepSeconds(0.25f);
        EXPECT_FALSE(keeper->OwnBall);
        EXPECT_FALSE(keeper->m_BallInHand);
        EXPECT_EQ(gc().m_Stat_ShotCount[0], shots);
        EXPECT_EQ(gc().m_Stat_PassCount[0], passes + 1);
        // No receiver set: along the facing at 10 with an upward 4.
        Vector3 v = ball().m_RigidBody->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.z), 10, 0.5f);
        StepSeconds(0.3f);
        keeper->LoseBallTime = -10;
        Put(*keeper, {-17, 0, 0}, {1, 0, 0});
    }
}

TEST_F(Keeper, HoldsTheBallFarFromItsGoalAndIsNotKeptInsideThePitch) {
    Holding();
    Put(*keeper, {-2, 0, 0}, {1, 0, 0});  // an outfield frame would put the ball down here
    Step(3);
    EXPECT_TRUE(keeper->m_BallInHand);
    EXPECT_FALSE(ball().AttachByPhysics);
    gc().ReleaseBall();
    Put(*keeper, {-21.5f, 0, 12.5f});  // beyond the outfield clamp (|x| <= 19, |z| <= 11)
    Step(3);
    EXPECT_NEAR(pos(*keeper).x, -21.5f, 0.05f);
    EXPECT_NEAR(pos(*keeper).z, 12.5f, 0.05f);
}

TEST_F(Keeper, DoesNotSprintAndWithoutControlDoesNothingAndKeepsItsCommands) {
    keeper->SetCommand(PlayerCommandes::Sprint);
    keeper->m_PlayerMovement->SetMovement({0, 0, 0}, 1);
    Step(90);
    EXPECT_LE(speedOf(*keeper), 10.0f + 1e-3f);
    EXPECT_EQ(keeper->SprintPower, 1);
    keeper->ControlType = ControlTypes::None;
    keeper->SetCommand(PlayerCommandes::Tackle);
    Step();
    EXPECT_TRUE(keeper->Command(PlayerCommandes::Tackle));
}

TEST_F(Keeper, DiveTurnsToTheBallSlidesByItsDeltaAndEndsAfterOnePointTwoSeconds) {
    PlaceBall({-22, 0.2f, 0});  // behind: the keeper turns to face along -x
    ball().m_RigidBody->SetKinematic(true);
    const Vector3 start = pos(*keeper);
    keeper->GKDive({0, 0, 3});
    EXPECT_NEAR(keeper->transform().forward().x, -1, 1e-4f);
    EXPECT_FALSE(keeper->CanTackle);
    Step();
    EXPECT_EQ(keeper->m_Animator->GetCurrentStateName(),
              Gameplay::AnimState::kDiveRight);              // f.z*dx - f.x*dz = 3
    EXPECT_EQ(keeper->PlayerState, PlayerStates::FreeWalk);  // the dive keeps FreeWalk
    StepSeconds(0.7f);
    EXPECT_NEAR(pos(*keeper).z - start.z, 3, 0.05f);
    EXPECT_TRUE(keeper->m_MovementLocked);
    StepSeconds(0.55f);  // 1.2 s after the dive began
    EXPECT_FALSE(keeper->m_MovementLocked);
    EXPECT_TRUE(keeper->CanTackle);
}

TEST_F(Keeper, DiveToTheOtherSideFiresTheLeftDive) {
    PlaceBall({-22, 0.2f, 0});
    ball().m_RigidBody->SetKinematic(true);
    keeper->GKDive({0, 0, -3});
    Step();
    EXPECT_EQ(keeper->m_Animator->GetCurrentStateName(), Gameplay::AnimState::kDiveLeft);
}

}  // namespace toop::testing
