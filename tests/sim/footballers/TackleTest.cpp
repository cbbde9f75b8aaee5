// What a tackle does to the ball's owner: the outfield footballer's and the
// keeper's, which differ only in who they may floor.
#include "engine/physics/Physics.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::Jobs;
using Gameplay::Player;
using Gameplay::PlayerCommandes;
using Gameplay::PlayerStates;

namespace toop::testing {

class Tackle : public FootballerMatch {
protected:
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
    }
    // The tackler of side 1 at `from`, facing +x, told to tackle in one frame of its own.
    void TackleFrom(Player& tackler, Vector3 from) {
        Put(tackler, from, {1, 0, 0});
        tackler.LoseBallTime = -10;
        tackler.SetCommand(PlayerCommandes::Tackle);
        tackler.Update();
        ASSERT_EQ(tackler.PlayerState, PlayerStates::Tackle);
    }
};

TEST_F(Tackle, ReachingTheBallFloorsTheOwnerOfTheOtherSideButOnlyAKeeperFloorsAKeeper) {
    struct Case {
        const char* name;
        int tacklerPlace, ownerPlace;  // 0 is the keeper
        bool floored;
    };
    const Case cases[] = {
        {"Outfield on outfield", 1, 1, true},
        {"Outfield on the keeper", 1, 0, false},
        {"Keeper on outfield", 0, 1, true},
        {"Keeper on the keeper", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearThePitch();
        Player& owner = at(2, c.ownerPlace);
        Put(owner, {5, 0, 0}, {1, 0, 0});
        GiveBall(owner);
        Step();
        Player& tackler = at(1, c.tacklerPlace);
        TackleFrom(tackler, {2.5f, 0, 0});
        for (int i = 0; i < 30 && owner.OwnBall; ++i) Step();
        EXPECT_EQ(!owner.OwnBall, c.floored);
        EXPECT_EQ(owner.PlayerState == PlayerStates::Fall, c.floored);
        if (c.floored) {
            EXPECT_FALSE(ball().Owner);
            EXPECT_EQ(ball().LastPlayer.get(), &tackler);
            // Knocked along the tackler's facing and up.
            const Vector3 v = ball().m_RigidBody->velocity();
            EXPECT_NEAR(v.x, 4, 0.5f);
            EXPECT_GT(v.y, 0);
        } else {
            EXPECT_EQ(ball().Owner.get(), &owner);
        }
        StepSeconds(2.5f);  // up again, tackle over
        ASSERT_EQ(tackler.PlayerState, PlayerStates::FreeWalk);
    }
}

TEST_F(Tackle, OneThatMissesSendsTheTacklerToWaitForTheBallAndNeverFloorsItsOwnSide) {
    for (int place : {1, 0}) {
        SCOPED_TRACE(place);
        ClearThePitch();
        Player& mate = at(1, 2);
        Put(mate, {5, 0, 0}, {1, 0, 0});
        GiveBall(mate);
        Step();
        Player& tackler = at(1, place);
        tackler.AIControl->Job = Jobs::None;
        TackleFrom(tackler, {2.5f, 0, 0});
        StepSeconds(0.5f);
        EXPECT_TRUE(mate.OwnBall);
        EXPECT_NE(mate.PlayerState, PlayerStates::Fall);
        EXPECT_EQ(tackler.AIControl->Job, Jobs::WaitForBall) << "the slide went past the ball";
        StepSeconds(1.0f);
    }
}

}  // namespace toop::testing
