// When a footballer takes a loose ball, and what its frame does with it.
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "footballers/anim/AnimNames.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::GameStates;
using Gameplay::Player;
using Gameplay::PlayerCommandes;
using Gameplay::PlayerStates;

namespace toop::testing {

class Possession : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
    }
    // Side 2's place 2 (a computer footballer) stands at the origin facing -x.
    Player& Receiver() {
        Player& p = at(2, 2);
        Put(p, {0, 0, 0}, {-1, 0, 0});
        return p;
    }
    // Sends the ball past the receiver along +z (towards a touch line, not a goal), 1 to its side, at a
    // height and speed; true if it took it.
    bool SendBall(float height, float speed, int frames = 60) {
        Player& p = at(2, 2);
        PlaceBall({1, height, -4}, {0, 0, speed});  // beside the body, within reach
        // Until the ball has gone by (it would come back off the touch-line wall).
        for (int i = 0; i < frames && !p.OwnBall && ball().transform().position().z < 2; ++i) Step();
        return p.OwnBall;
    }
};

TEST_F(Possession, AtTheFeetUpToSpeedSixtyAtHeadHeightAtAnySpeed) {
    struct Case {
        const char* name;
        float height, speed;
        bool taken;
    };
    // Just above rolling height, so the speed stays what it was sent at.
    const Case cases[] = {
        {"feet, 59.9", 0.5f, 59.9f, true},
        {"feet, 61", 0.5f, 61, false},
        {"feet, slow", 0.5f, 8, true},
        {"head, 100", 2.2f, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = Receiver();
        p.LoseBallTime = -10;
        EXPECT_EQ(SendBall(c.height, c.speed), c.taken);
        if (c.taken) {
            EXPECT_EQ(ball().Owner.get(), &p);
            EXPECT_TRUE(ball().AttachEnable);
            EXPECT_TRUE(ball().isKinematic());
            EXPECT_TRUE(side(2).Attack);
            // The losing side's control jumps to its footballer nearest the ball.
            EXPECT_EQ(at(1, 3).ControlType, ControlTypes::Player);
        }
        gc().ReleaseBall();
        p.LoseBallTime = -10;
        Step();
    }
}

TEST_F(Possession, AtHeadHeightAlsoInATackleAndAPassRequestMakesAHeader) {
    Player& p = Receiver();
    p.StartState(PlayerStates::Tackle);
    p.Command_DelayedPass = true;
    p.Command_DelayedPassTime = world().time.time;
    ASSERT_TRUE(SendBall(2.2f, 30));
    EXPECT_EQ(p.PlayerState, PlayerStates::Shoot);
    EXPECT_EQ(p.m_Animator->GetCurrentStateName(), Gameplay::AnimState::kHeader);
    StepSeconds(0.55f);
    EXPECT_FALSE(p.OwnBall);  // headed on after 0.5 s
    StepSeconds(0.5f);
    EXPECT_EQ(p.PlayerState, PlayerStates::FreeWalk);
}

TEST_F(Possession, AtTheFeetOnlyInFreeWalk) {
    Player& p = Receiver();
    p.StartState(PlayerStates::Tackle);
    EXPECT_FALSE(SendBall(0.5f, 5, 60));
}

TEST_F(Possession, NoPickUpWithinCatchBallDelayOfLosingTheBall) {
    struct Case {
        float sinceLoss;
        bool taken;
    };
    for (const Case& c : {Case{0.5f, false}, Case{1.5f, false}, Case{2.5f, true}}) {
        SCOPED_TRACE(c.sinceLoss);
        Player& p = Receiver();
        // The ball arrives in about 0.35 s.
        p.LoseBallTime = world().time.time - c.sinceLoss + 0.35f;
        EXPECT_EQ(SendBall(0.25f, 9, 30), c.taken);
        gc().ReleaseBall();
        StepSeconds(0.5f);
    }
}

TEST_F(Possession, NoPickUpWhileTheBallIsLockedOrOutsidePlay) {
    Player& p = Receiver();
    p.LoseBallTime = -10;
    ball().Lock = true;
    EXPECT_FALSE(SendBall(0.5f, 5, 60));
    ball().Lock = false;
    gc().StartState(GameStates::Goal);
    EXPECT_FALSE(SendBall(0.5f, 5, 60));
}

TEST_F(Possession, KickerCannotTakeItsOwnKickBack) {
    Player& p = Receiver();
    GiveBall(p);
    Step();
    p.ShotType = Gameplay::ShotTypes::Pass;
    p.KickBall();
    PlaceBall({-2, 0.25f, 0}, {2, 0, 0});
    StepSeconds(1.0f);
    EXPECT_FALSE(p.OwnBall);
}

TEST_F(Possession, OwnerThatLetsGoWhileRunningStops) {
    Player& me = at(1, 1);
    Put(me, {0, 0, 0}, {1, 0, 0});
    GiveBall(me);
    Hold(engine::KeyCode::RightArrow);
    StepSeconds(0.5f);
    ASSERT_GT(speedOf(me), 1);
    Release(engine::KeyCode::RightArrow);
    // A gap in the keys this short is a finger moving between arrows: the run goes on.
    Step(3);
    EXPECT_GT(speedOf(me), 1);
    StepSeconds(0.1f);
    EXPECT_EQ(me.m_Animator->GetCurrentStateName(), Gameplay::AnimState::kStop);
    EXPECT_TRUE(me.m_PlayerPhysics->m_DisablePhysics);
    EXPECT_EQ(speedOf(me), 0);
    EXPECT_EQ(me.PlayerState, PlayerStates::FreeWalk);
    StepSeconds(0.35f);
    EXPECT_FALSE(me.m_PlayerPhysics->m_DisablePhysics);
    EXPECT_EQ(me.m_Animator->GetCurrentStateName(), Gameplay::AnimState::kStandRun);
}

TEST_F(Possession, ControlTypeNoneDoesNothingAndKeepsItsCommands) {
    Player& p = Receiver();
    p.LoseBallTime = -10;
    p.ControlType = ControlTypes::None;
    p.SetCommand(PlayerCommandes::Tackle);
    EXPECT_FALSE(SendBall(0.5f, 5, 60));
    EXPECT_TRUE(p.Command(PlayerCommandes::Tackle));
    EXPECT_EQ(p.PlayerState, PlayerStates::FreeWalk);
}

TEST_F(Possession, KeeperWithTheBallInItsHandsPutsItDownFarFromItsGoal) {
    struct Case {
        float x;  // side 1 defends the goal at x = -20
        bool inHandsAfter;
    };
    for (const Case& c : {Case{-12, true}, Case{-2, false}}) {
        SCOPED_TRACE(c.x);
        // The footballer's frame has this rule for its role; the goalkeeper's own frame has none.
        Player& keeper = at(1, 1);
        keeper.PlayerRole = Gameplay::PlayerRoles::GoalKeeper;
        Put(keeper, {c.x, 0, 0}, {1, 0, 0});
        GiveBall(keeper);
        keeper.m_BallInHand = true;
        Step();
        EXPECT_EQ(keeper.m_BallInHand, c.inHandsAfter);
        EXPECT_TRUE(keeper.OwnBall);
        EXPECT_EQ(ball().AttachByPhysics, !c.inHandsAfter);
        Step();
        EXPECT_NEAR(Distance(ball().transform().position(), keeper.BallBonePosition()), 0, 0.25f);
        gc().ReleaseBall();
    }
}

}  // namespace toop::testing
