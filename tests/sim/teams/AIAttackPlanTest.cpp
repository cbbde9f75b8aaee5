// The computer's ball carrier: which attack plan it takes where, and how the
// shot and pass plans end.
#include <map>

#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::GameStates;
using Gameplay::Jobs;
using Gameplay::Player;
using Gameplay::ShotTypes;

namespace toop::testing {

namespace {
constexpr int kRun = 0, kPass = 1, kShot = 2;
}

// Side 2 attacks the goal at x = -20 in the first half. Only the footballers a
// test wakes think; the others stand.
class AttackPlans : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
    }
    // The computer's place-1 footballer with the ball at x, its brain on.
    Player& Carrier(float x) {
        Player& c = at(2, 1);
        Put(c, {x, 0, 0}, {-1, 0, 0});
        GiveBall(c);
        c.AIControl->SetEnabled(true);
        return c;
    }
    // The plan the carrier picks when its job is free, starting afresh.
    int PlanPicked(Player& c) {
        c.AIControl->StopAllCoroutines();
        c.AIControl->StartJob(Jobs::None, 0);
        Step();
        return c.AIControl->m_AttackPlanNum;
    }
};

TEST_F(AttackPlans, ShotWithinTwentyFiveOfTheGoalLineRunOrPassBeyond) {
    struct Case {
        float x;  // the attacked goal line is at x = -20
        std::vector<int> plans;
    };
    for (const Case& c : {Case{0, {kShot}}, Case{10, {kRun, kPass}}, Case{-15, {kShot}}}) {
        SCOPED_TRACE(c.x);
        Player& carrier = Carrier(c.x);
        std::map<int, int> seen;
        for (int i = 0; i < 40; ++i) {
            Put(carrier, {c.x, 0, 0}, {-1, 0, 0});
            ++seen[PlanPicked(carrier)];
        }
        for (int plan : c.plans) EXPECT_GE(seen[plan], 40 / static_cast<int>(c.plans.size()) / 3) << plan;
        int total = 0;
        for (int plan : c.plans) total += seen[plan];
        EXPECT_EQ(total, 40);  // never a plan from the other row
    }
}

TEST_F(AttackPlans, ShotPlanRunsAtTheGoalAndShootsAtIt) {
    Player& carrier = Carrier(0);
    Step();
    ASSERT_EQ(carrier.AIControl->m_AttackPlanNum, kShot);
    for (int i = 0; i < 240 && carrier.OwnBall; ++i) Step();
    ASSERT_FALSE(carrier.OwnBall);
    EXPECT_EQ(gc().m_Stat_ShotCount[1], 1);
    // It shot from within 16 of the goal, towards the goal's mouth, flat.
    EXPECT_LE(Distance(pos(carrier), side(1).GoalCenter), 17);
    Vector3 v = ball().m_RigidBody->velocity();
    EXPECT_LT(v.x, -15);
    float z = ball().transform().position().z + v.z * (-20 - ball().transform().position().x) / v.x;
    EXPECT_LE(std::fabs(z), 5.5f);  // goal centre ± 5
}

TEST_F(AttackPlans, PassPlanWithoutATeamMateAheadEndsAtOnceAndTheNextFrameChoosesAgain) {
    Player& carrier = Carrier(10);
    Put(at(2, 2), {14, 0, 4});  // both behind the carrier (it attacks towards -x)
    Put(at(2, 3), {12, 0, -4});
    carrier.AIControl->StartJob(Jobs::Attack, 0);
    carrier.AIControl->StartCoroutine(carrier.AIControl->Co_Attack_Pass_1());
    EXPECT_EQ(carrier.AIControl->Job, Jobs::None);
    EXPECT_EQ(carrier.TargetPlayer, nullptr);
    Step();
    EXPECT_EQ(carrier.AIControl->Job, Jobs::Attack);  // a new plan at once
}

TEST_F(AttackPlans, PassPlanPassesToTheLastTeamMateAheadNeverTheKeeper) {
    Player& carrier = Carrier(10);
    Put(at(2, 0), {-5, 0, 0});  // the keeper, far ahead: never chosen
    Put(at(2, 2), {2, 0, 5});
    Put(at(2, 3), {4, 0, -5});
    carrier.AIControl->StartJob(Jobs::Attack, 0);
    carrier.AIControl->StartCoroutine(carrier.AIControl->Co_Attack_Pass_1());
    EXPECT_EQ(carrier.TargetPlayer, &at(2, 3));
    for (int i = 0; i < 6 * 60 && carrier.OwnBall; ++i) {
        carrier.AIControl->m_KeepSprinting = false;
        Step();
    }
    ASSERT_FALSE(carrier.OwnBall);
    EXPECT_EQ(gc().m_Stat_PassCount[1], 1);
    EXPECT_EQ(at(2, 3).AIControl->Job, Jobs::WaitForPass);
}

TEST_F(AttackPlans, CarrierHoldingTheBallFiveSecondsGetsANewPlan) {
    Player& carrier = Carrier(10);
    carrier.AIControl->StartJob(Jobs::Attack, 0);  // in the job, no plan running
    const float start = carrier.AIControl->JobStartTime;
    float renewed = -1;
    for (int i = 0; i < 6 * 60 && renewed < 0; ++i) {
        Put(carrier, {10, 0, 0}, {-1, 0, 0});  // it keeps the ball where it is
        Step();
        if (carrier.AIControl->JobStartTime != start) renewed = carrier.AIControl->JobStartTime;
    }
    EXPECT_NEAR(renewed - start, 5, 1.5f / 60);
    EXPECT_EQ(carrier.AIControl->Job, Jobs::Attack);
}

TEST_F(AttackPlans, RunPlanGoesForwardInThreeLegsSprintingTheMiddleOne) {
    Player& carrier = Carrier(19);
    // Taken straight from the routine, so the plan is certain.
    carrier.AIControl->StartJob(Jobs::Attack, 0);
    carrier.AIControl->StartCoroutine(carrier.AIControl->Co_Attack_1());
    bool sprinted = false;
    for (int i = 0; i < 3 * 60; ++i) {
        Step();
        sprinted = sprinted || carrier.AIControl->m_KeepSprinting;
    }
    EXPECT_TRUE(sprinted);
    EXPECT_LT(pos(carrier).x, 19 - 10);  // well on towards the attacked goal
}

}  // namespace toop::testing
