// The goalkeeper's brain: when it leaves its goal for a loose ball, where it
// stands while an opponent has the ball, and how it gives the ball away.
#include "footballers/GKPlayer.h"
#include "teams/AIGKController.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::GameStates;
using Gameplay::Jobs;
using Gameplay::Player;

namespace toop::testing {

// The computer's keeper (side 2) defends x = +20 in the first half: G = (20, 0, 0).
class KeeperBrain : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
        keeper = &at(2, 0);
        ASSERT_NE(dynamic_cast<Gameplay::AIGKController*>(keeper->AIControl), nullptr);
        keeper->AIControl->SetEnabled(true);
        keeper->LoseBallTime = -10;
    }
    Jobs Job() const { return keeper->AIControl->Job; }
    Vector3 G() const { return keeper->PlayerTeam->GoalCenter; }
    // The job the brain chooses from none.
    Jobs Choice() {
        keeper->AIControl->StartJob(Jobs::None, 0);
        Step();
        return Job();
    }
    Player* keeper = nullptr;
};

TEST_F(KeeperBrain, LeavesTheGoalForALooseBallCloseAlongThePitchWhateverItsSideOffset) {
    struct Case {
        const char* name;
        Vector3 keeperAt, ball;
        bool chases;
    };
    const Case cases[] = {
        {"Four along, ten across", {20, 0, 0}, {16, 0.2f, 10}, true},
        {"Six along", {20, 0, 0}, {14, 0.2f, 0}, false},
        {"Four along, six up", {20, 0, 0}, {16, 6, 0}, false},
        {"Keeper ten out", {10, 0, 0}, {8, 0.2f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(*keeper, c.keeperAt);
        PlaceBall(c.ball);
        ball().m_RigidBody->SetKinematic(true);  // it stays where it is put
        EXPECT_EQ(Choice() == Jobs::ChaseBall, c.chases) << Gameplay::JobName(Job());
    }
}

TEST_F(KeeperBrain, ChaseRunsAtTheBallAndEndsEightFromTheGoal) {
    PlaceBall({12, 0.2f, 3});
    ball().m_RigidBody->SetKinematic(true);
    Put(*keeper, {16, 0, 1});
    ASSERT_EQ(Choice(), Jobs::ChaseBall);
    Step();
    Vector3 target = keeper->m_PlayerMovement->MoveTarget;
    EXPECT_NEAR(target.x, 12, 1e-3f);
    EXPECT_NEAR(target.z, 3, 1e-3f);
    // Out beyond 8 from the goal centre the chase is dropped, and taken up
    // again the next frame while the ball is near: it keeps running.
    Put(*keeper, {11.5f, 0, 1});
    std::vector<Jobs> jobs;
    for (int i = 0; i < 6; ++i) {
        Step();
        jobs.push_back(Job());
    }
    for (size_t i = 1; i < jobs.size(); ++i) EXPECT_NE(jobs[i], jobs[i - 1]) << i;
    EXPECT_LT(Distance(pos(*keeper), Vector3{12, 0, 3}), Distance(Vector3{11.5f, 0, 1}, Vector3{12, 0, 3}));
}

// A chase that ended out by a corner left the keeper standing there beside
// the loose ball for good, in the way of the footballers who could fetch it.
// Now it walks back until the chase rule may take it up again.
TEST_F(KeeperBrain, TooFarOutToChaseItWalksBack) {
    PlaceBall({18.2f, 0.2f, -12.2f});
    ball().m_RigidBody->SetKinematic(true);
    const Vector3 start{18, 0, -11.1f};  // 11.3 from its goal centre
    Put(*keeper, start);
    ASSERT_EQ(Choice(), Jobs::GoalKeepDefence);
    float nearest = Distance(start, G());
    for (int i = 0; i < 3 * 60; ++i) {
        Step();
        nearest = std::min(nearest, Distance(pos(*keeper), G()));
    }
    EXPECT_LT(nearest, Gameplay::AIGKController::kChaseStartDistance);
}

TEST_F(KeeperBrain, StandsFourFromItsGoalCentreTowardsTheCarrier) {
    for (Vector3 carrierAt : {Vector3{12, 0, 9}, Vector3{4, 0, -6}}) {
        SCOPED_TRACE(carrierAt.z);
        Player& carrier = at(1, 1);
        Put(carrier, carrierAt);
        GiveBall(carrier);
        side(1).SetControlForPlayer(&at(1, 3));  // the carrier stands
        Put(*keeper, {19, 0, 0});
        ASSERT_EQ(Choice(), Jobs::GoalKeepDefence);
        for (int i = 0; i < 3 * 60; ++i) {
            Put(carrier, carrierAt);
            Step();
        }
        EXPECT_EQ(Job(), Jobs::GoalKeepDefence);
        Vector3 b = ball().transform().position();
        Vector3 d = Vector3{b.x - G().x, 0, b.z - G().z}.normalized();
        EXPECT_LT(Distance(pos(*keeper), G() + d * Gameplay::AIGKController::kDefenceDistance), 1.05f);
        EXPECT_LT(
            engine::Angle(keeper->transform().forward(), {b.x - pos(*keeper).x, 0, b.z - pos(*keeper).z}), 6);
    }
}

TEST_F(KeeperBrain, AfterACatchThrowsToTheNearestTeamMate) {
    Put(*keeper, {18, 0, 0}, {-1, 0, 0});
    Player& mate = at(2, 2);
    Put(mate, {10, 0, 5});
    PlaceBall(pos(*keeper) + Vector3{-0.6f, 1, 0}, {3, 0, 0});
    Step();
    ASSERT_TRUE(keeper->m_BallInHand);
    const float caught = world().time.time;
    float thrown = -1;
    bool heldInHand = false;
    for (int i = 0; i < 4 * 60 && thrown < 0; ++i) {
        Step();
        heldInHand = heldInHand || Job() == Jobs::BallInHand;
        if (!keeper->OwnBall) thrown = world().time.time;
    }
    ASSERT_GT(thrown, 0);
    EXPECT_TRUE(heldInHand);
    EXPECT_GT(thrown - caught, 1.0f);  // it holds the ball a second in BallInHand first
    EXPECT_LT(thrown - caught, 3.0f);
    EXPECT_EQ(mate.AIControl->Job, Jobs::WaitForPass);
    EXPECT_EQ(side(2).PlayerAt(side(2).InControlPlayer), &mate);  // the side's control follows the ball
    EXPECT_EQ(gc().m_Stat_PassCount[1], 1);
}

TEST_F(KeeperBrain, OwningTheBallOutsideItsAreaItKicksItAwayAfterASecond) {
    Put(*keeper, {12, 0, 0}, {-1, 0, 0});  // 8 from its goal centre, its area is 6
    PlaceBall(pos(*keeper) + Vector3{-0.6f, 1, 0}, {1, 0, 0});
    Step();
    ASSERT_TRUE(keeper->OwnBall);
    const float caught = world().time.time;
    float released = -1;
    bool crossing = false;
    for (int i = 0; i < 3 * 60 && released < 0; ++i) {
        Step();
        crossing = crossing || Job() == Jobs::Cross;
        EXPECT_NE(Job(), Jobs::BallInHand);
        if (!keeper->OwnBall) released = world().time.time;
    }
    EXPECT_TRUE(crossing);
    EXPECT_GT(released - caught, 1.0f);
    EXPECT_LT(released - caught, 1.6f);
}

TEST_F(KeeperBrain, KeepsItsJobOutsidePlay) {
    PlaceBall({17, 0.2f, 0});
    keeper->AIControl->StartJob(Jobs::GoalKeep, 0);
    gc().StartState(GameStates::ReadyToStart);
    StepSeconds(1);
    EXPECT_EQ(Job(), Jobs::GoalKeep);
}

}  // namespace toop::testing
