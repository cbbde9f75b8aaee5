// The computer's restarts (kick-off, free kick) and goal celebrations.
#include "engine/anim/Animator.h"
#include "footballers/anim/AnimNames.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::GameStates;
using Gameplay::Jobs;
using Gameplay::Player;
using Gameplay::PlayerStates;

namespace toop::testing {

class ComputerRestarts : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        Brains(true);
    }
    // Steps until the ball leaves the kick taker, at most s seconds; the time it took.
    float UntilKicked(Player& taker, float s) {
        const float start = world().time.time;
        for (int i = 0; i < static_cast<int>(s * 60) && taker.OwnBall; ++i) Step();
        return world().time.time - start;
    }
};

TEST_F(ComputerRestarts, KickOffIsAShortPassToTheNearestTeamMateAfterASecond) {
    StepSeconds(2);               // an intro, so that the receiver may take the ball (CatchBallDelay)
    gc().OwnerTeam = gc().Team2;  // as after a goal by the user's side
    gc().EndMatchIntro();
    Player& taker = at(2, 3);
    ASSERT_TRUE(taker.OwnBall);
    EXPECT_EQ(taker.AIControl->Job, Jobs::WaitToStartMatch);
    Step();
    EXPECT_EQ(taker.AIControl->Job, Jobs::FreeKick);  // the routine runs, once
    Player* nearest = taker.ClosestPlayer();
    ASSERT_EQ(nearest, &at(2, 2));  // the short receiver of the line-up
    const float took = UntilKicked(taker, 3);
    EXPECT_NEAR(took, 1.2f, 0.1f);  // a second's wait, then the pass action's 0.2 s
    EXPECT_EQ(gc().GameState, GameStates::Play);
    EXPECT_EQ(gc().m_Stat_PassCount[1], 1);
    EXPECT_EQ(nearest->AIControl->Job, Jobs::WaitForPass);
    // The receiver takes it and the computer plays on.
    for (int i = 0; i < 3 * 60 && !nearest->OwnBall; ++i) Step();
    EXPECT_TRUE(nearest->OwnBall);
}

TEST_F(ComputerRestarts, FreeKickIsACrossToTheNearestTeamMateAfterASecond) {
    gc().EndMatchIntro();
    Step();
    gc().OwnerTeam = gc().Team2;
    gc().FreeKickPosition = {5, 0, 3};
    gc().StartState(GameStates::FoulFreeKick);
    gc().SetupFoulFreeKick();
    Player& taker = at(2, 3);
    ASSERT_TRUE(taker.OwnBall);
    EXPECT_EQ(taker.AIControl->Job, Jobs::WaitToFreeKick);
    EXPECT_NEAR(Distance(pos(taker), {6, 0, 3}), 0, 1e-3f);  // one behind the ball
    Step();
    Player* nearest = taker.ClosestPlayer();
    ASSERT_NE(nearest, nullptr);
    const float took = UntilKicked(taker, 3);
    EXPECT_NEAR(took, 1.2f, 0.1f);
    EXPECT_EQ(gc().GameState, GameStates::Play);
    EXPECT_EQ(nearest->AIControl->Job, Jobs::WaitForPass);
    // A lofted kick that comes down where the receiver stood.
    const Vector3 v = ball().m_RigidBody->velocity();
    const Vector3 at = pos(*nearest);
    EXPECT_GE(v.y, 3.9f);
    Step(2);
    EXPECT_LT(Distance(ball().LandPosition, {at.x, 0, at.z}), 1.0f);
}

TEST_F(ComputerRestarts, UsersKickOffWaitsForTheUser) {
    gc().EndMatchIntro();  // side 1 kicks off the first half
    StepSeconds(3);
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
    EXPECT_TRUE(at(1, 3).OwnBall);
}

TEST_F(ComputerRestarts, ScorerRunsOffAndCelebratesTeamMatesJoinIn) {
    gc().EndMatchIntro();
    Step();
    gc().StartState(GameStates::Play);
    Player& scorer = at(2, 2);
    Put(scorer, {-10, 0, 2});
    side(2).LastBallPlayer = &scorer;
    PlaceBall(InsideGoal(gc().Goal1));  // side 2 scores
    Step();
    ASSERT_EQ(gc().GameState, GameStates::Goal);
    StepSeconds(0.55f);  // the celebration starts half a second in
    EXPECT_EQ(scorer.AIControl->Job, Jobs::GoalCelebrate);
    EXPECT_TRUE(scorer.m_Animator->GetBool(Gameplay::AnimParam::kHappyHands));
    EXPECT_EQ(scorer.ControlType, Gameplay::ControlTypes::AI);
    const Vector3 from = pos(scorer);
    for (int p : {1, 3}) EXPECT_EQ(at(2, p).AIControl->Job, Jobs::GoalCelebrateOthers) << p;
    EXPECT_EQ(at(1, 1).PlayerState, PlayerStates::Sad);
    StepSeconds(2.5f);
    EXPECT_EQ(scorer.PlayerState, PlayerStates::Celebrate);
    EXPECT_FALSE(scorer.m_Animator->GetBool(Gameplay::AnimParam::kHappyHands));
    EXPECT_NEAR(pos(scorer).z - from.z, -6, 2.1f);  // ran towards the near touch line
    for (int p : {1, 3}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(at(2, p).PlayerState, PlayerStates::Celebrate);
        EXPECT_LT(Distance(pos(at(2, p)), from + Vector3{0, 0, -6}), 8.5f);
        EXPECT_GE(at(2, p).m_Animator->speed, 0.8f);
        EXPECT_LE(at(2, p).m_Animator->speed, 1.4f);
    }
}

TEST_F(ComputerRestarts, ScorerByTheTouchLineStillGetsToCelebrate) {
    gc().EndMatchIntro();
    Step();
    gc().StartState(GameStates::Play);
    Player& scorer = at(2, 1);
    Put(scorer, {-12, 0, -10});  // 6 further would be beyond the pitch
    side(2).LastBallPlayer = &scorer;
    PlaceBall(InsideGoal(gc().Goal1));
    StepSeconds(3.2f);
    EXPECT_EQ(scorer.PlayerState, PlayerStates::Celebrate);
}

}  // namespace toop::testing
