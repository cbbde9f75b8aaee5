// The outfield brain's job choice and the steering of its jobs: who presses,
// who guards, who chases a loose ball and where, and who may tackle.
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::Jobs;
using Gameplay::Player;
using Gameplay::PlayerStates;

namespace toop::testing {

// First half: side 1 attacks +x and defends x = -20; side 2 the other way.
class OutfieldJobs : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
        // The user steers a footballer out of the way, so its team-mates follow their brains.
        side(1).SetControlForPlayer(&at(1, 3));
    }
    void Wake(Player& p) { p.AIControl->SetEnabled(true); }
    Jobs JobOf(const Player& p) { return p.AIControl->Job; }
    // The job a free brain chooses in the next frame.
    Jobs Choice(Player& p) {
        Wake(p);
        p.AIControl->StartJob(Jobs::None, 0);
        Step();
        return JobOf(p);
    }
    Vector3 Target(const Player& p) { return p.m_PlayerMovement->MoveTarget; }
};

TEST_F(OutfieldJobs, JobChoiceFollowsWhoHasTheBall) {
    struct Case {
        const char* name;
        int ownerSide, ownerPlace;  // 0: the ball is loose
        Vector3 chooser;            // where side 2's place 1 stands (the ball is at (5, 0, 0))
        Jobs expected;
    };
    const Case cases[] = {
        {"NearestPressesTheCarrier", 1, 2, {7, 0, 0}, Jobs::ChaseBallOwner},
        {"OthersGuardTheirPlace", 1, 2, {15, 0, 8}, Jobs::DefendPosition},
        {"NearestChasesALooseBall", 0, 0, {7, 0, 0}, Jobs::ChaseBall},
        {"OthersFallBackFromALooseBall", 0, 0, {15, 0, 8}, Jobs::FallBack},
        {"TheOpposingKeeperHoldsIt", 1, 0, {7, 0, 0}, Jobs::FallBack},
        {"HelpTheTeamMateWithTheBall", 2, 2, {7, 0, 0}, Jobs::HelpAttacker},
        {"PushOnWhenTheKeeperHasIt", 2, 0, {7, 0, 0}, Jobs::PushForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearThePitch();
        // Two team-mates of the chooser nearer the ball than "others" (the two
        // nearest engage at once).
        Put(at(2, 2), {9, 0, -6});
        Put(at(2, 3), {8, 0, 6});
        Player& me = at(2, 1);
        Put(me, c.chooser);
        if (c.ownerSide) {
            Player& owner = at(c.ownerSide, c.ownerPlace);
            Put(owner, {5, 0, 0});
            GiveBall(owner);
            if (c.ownerPlace == 0) owner.m_BallInHand = true;
        } else {
            PlaceBall({5, 0.2f, 0});
        }
        Step();  // the sides see who is nearest
        const Jobs got = Choice(me);
        EXPECT_EQ(got, c.expected) << Gameplay::JobName(got);
        me.AIControl->SetEnabled(false);
    }
}

TEST_F(OutfieldJobs, OnlyTheComputersSideTacklesByItself) {
    struct Case {
        int defenderSide;
        bool tackles;
    };
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.defenderSide);
        ClearThePitch();
        side(1).SetControlForPlayer(&at(1, 3));
        Player& carrier = at(3 - c.defenderSide, 2);
        Put(carrier, {0, 0, 0});
        GiveBall(carrier);
        side(1).SetControlForPlayer(&at(1, 3));
        Player& defender = at(c.defenderSide, 1);
        Put(defender, {2.5f, 0, 0}, {-1, 0, 0});
        Wake(defender);
        defender.AIControl->StartJob(Jobs::DefendPosition, 2);
        const int tacklesBefore = gc().m_Stat_TackleCount[c.defenderSide - 1];
        bool tackled = false, pressed = false;
        for (int i = 0; i < 4 * 60; ++i) {
            Put(carrier, {0, 0, 0});  // the carrier stays put
            Step();
            tackled = tackled || defender.PlayerState == PlayerStates::Tackle;
            pressed = pressed || JobOf(defender) == Jobs::ChaseBallOwner;
        }
        EXPECT_EQ(tackled, c.tackles);
        EXPECT_EQ(gc().m_Stat_TackleCount[c.defenderSide - 1] > tacklesBefore, c.tackles);
        if (!c.tackles) {
            EXPECT_TRUE(pressed);  // the user's team-mate presses instead
        }
        defender.AIControl->SetEnabled(false);
    }
}

TEST_F(OutfieldJobs, DefenderWhosePlaceIsAheadOfTheBallIsPulledBackBehindIt) {
    // Side 2 defends x = +20; its place 1 guards (12, 0, 0).
    Player& carrier = at(1, 2);
    Put(carrier, {15, 0, 8});
    GiveBall(carrier);
    side(1).SetControlForPlayer(&at(1, 3));
    Player& defender = at(2, 1);
    Put(defender, {-6, 0, -10});  // more than 20 from the ball: it guards, it does not engage
    Wake(defender);
    defender.AIControl->StartJob(Jobs::DefendPosition, 2);
    Step();
    EXPECT_EQ(JobOf(defender), Jobs::DefendPosition);
    const float ballX = ball().transform().position().x;
    EXPECT_NEAR(Target(defender).x, ballX + 2, 1e-4f);  // 2 behind the ball, towards its own goal
    EXPECT_NEAR(Target(defender).z, defender.DefendPosition.z, 1e-4f);
    // With the ball back in front of the place, the place itself.
    Put(carrier, {5, 0, 8});
    Put(defender, {-6, 0, -10});
    Step();
    EXPECT_NEAR(Target(defender).x, defender.DefendPosition.x, 1e-4f);
}

TEST_F(OutfieldJobs, LooseBallIsChasedWhereItIsOrHighToWhereItLands) {
    struct Case {
        float height;
        bool toLanding;
    };
    for (const Case& c : {Case{5, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.height);
        ClearThePitch();
        Player& chaser = at(2, 1);
        Put(chaser, {0, 0, 3});
        PlaceBall({2, c.height, 0}, {6, 2, 0});
        Step();
        ASSERT_EQ(Choice(chaser), Jobs::ChaseBall);
        Vector3 want = c.toLanding ? ball().LandPosition : ball().transform().position();
        EXPECT_NEAR(Target(chaser).x, want.x, 1e-3f);
        EXPECT_NEAR(Target(chaser).z, want.z, 1e-3f);
        if (c.toLanding) {
            EXPECT_GT(std::fabs(ball().LandPosition.x - ball().transform().position().x), 2);
        }
        chaser.AIControl->SetEnabled(false);
    }
}

TEST_F(OutfieldJobs, ReceiverRunsToThePointOfTheBallsPathNearestIt) {
    Player& receiver = at(2, 2);
    Put(receiver, {5, 0, 4});
    PlaceBall({0, 0.2f, 0}, {10, 0, 0});
    Wake(receiver);
    receiver.AIControl->StartJob(Jobs::WaitForPass, 1);
    Step(3);  // the ball's velocity is read after a physics step
    // Where the ball's line of travel passes nearest the receiver: level with it.
    const Vector3 b = ball().transform().position();
    EXPECT_NEAR(Target(receiver).x, pos(receiver).x, 0.05f);
    EXPECT_NEAR(Target(receiver).z, b.z, 0.05f);
    EXPECT_GT(Distance(pos(receiver), Target(receiver)), 3.5f);
    // Two seconds on, back to the choice.
    StepSeconds(2.1f);
    EXPECT_NE(JobOf(receiver), Jobs::WaitForPass);
}

// The side that had the ball still counts as attacking while it lies loose;
// a footballer helping a carrier or pushing on for the keeper must give that
// up wherever the ball lies, or a ball loose in the own half stayed there.
TEST_F(OutfieldJobs, ALooseBallEndsHelpingAndPushingOnInEitherHalf) {
    struct Case {
        const char* name;
        Jobs job;
        float ballX;  // side 2 defends x = +20: its own half is x > 0
    };
    const Case cases[] = {
        {"HelpingInTheOwnHalf", Jobs::HelpAttacker, 12},
        {"HelpingInTheAttackedHalf", Jobs::HelpAttacker, -12},
        {"PushingOnInTheOwnHalf", Jobs::PushForward, 12},
        {"PushingOnInTheAttackedHalf", Jobs::PushForward, -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearThePitch();
        Player& me = at(2, 1);
        Put(me, {c.ballX > 0 ? 6.0f : -6.0f, 0, 2});  // the nearest of its side
        PlaceBall({c.ballX, 0.2f, 0});
        side(2).Attack = true;
        side(1).Attack = false;
        Wake(me);
        me.AIControl->StartJob(c.job, 2);
        Step();
        EXPECT_NE(JobOf(me), c.job) << Gameplay::JobName(JobOf(me));
        bool chased = false;  // after the job's end and the next choice
        for (int i = 0; i < 2 * 60 && !chased; ++i) {
            Step();
            chased = JobOf(me) == Jobs::ChaseBall;
        }
        EXPECT_TRUE(chased) << Gameplay::JobName(JobOf(me));
        me.AIControl->SetEnabled(false);
    }
}

TEST_F(OutfieldJobs, NothingIsChosenOutsidePlay) {
    Player& me = at(2, 1);
    Put(me, {7, 0, 0});
    PlaceBall({5, 0.2f, 0});
    gc().StartState(Gameplay::GameStates::Goal);
    EXPECT_EQ(Choice(me), Jobs::None);
}

}  // namespace toop::testing
