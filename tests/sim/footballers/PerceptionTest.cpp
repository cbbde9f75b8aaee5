// Who a footballer's pass goes to, who is near, and where the ball is going.
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::Vector3;
using Gameplay::GameStates;
using Gameplay::Player;

namespace toop::testing {

// Puts one footballer of side 1 at the origin, facing +x with the ball, and checks his perception
// queries against others placed around him. The tests call the queries directly and run no frames
// between placing and asking, so positions and velocities stay exactly as set.
class Perception : public FootballerMatch {
protected:
    // The ball goes to Me last, once play is on: the target search depends on both the game state
    // and his side attacking.
    void SetUp() override {
        StartFootballMatch();
        PlayFromKickOff();
        ClearThePitch();
        Put(Me(), {0, 0, 0}, {1, 0, 0});
        GiveBall(Me());
    }
    Player& Me() { return at(1, 1); }
    // A point at a distance and an angle (degrees, + towards +z) from the origin's +x facing.
    static Vector3 Polar(float distance, float degrees) {
        // Polar(10, 90) gives about {0, 0, 10}, so a footballer put there stands square to the +x
        // facing.
        float r = degrees * engine::kDeg2Rad;
        return {distance * std::cos(r), 0, distance * std::sin(r)};
    }
};

TEST_F(Perception, TargetIsATeamMateWithinThirtyDegreesOfTheFacing) {
    struct Case {
        float degrees;
        bool target;
    };
    // The cases at -29.5 and 30.5 bracket the limit and cover both sides of the facing.
    for (const Case& c :
         {Case{0, true}, Case{25, true}, Case{-29.5f, true}, Case{30.5f, false}, Case{90, false}}) {
        Put(at(1, 2), Polar(10, c.degrees));
        // Cleared so that a match can only come from this case's call, not from the one before.
        Me().TargetPlayer = nullptr;
        Me().FindTargetPlayer();
        EXPECT_EQ(Me().TargetPlayer == &at(1, 2), c.target) << c.degrees;
        EXPECT_FALSE(Me().InCrossPosition);
        if (c.target) {
            EXPECT_EQ(side(1).m_TargetPlayer, &at(1, 2));
        }
    }
}

TEST_F(Perception, NearerTeamMateWinsAndATieGoesToTheLowerPlace) {
    Put(at(1, 2), Polar(12, 10));
    Put(at(1, 3), Polar(8, -10));
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, &at(1, 3));
    // Now both are 12 away and 10 degrees off, so only the order of places can separate them.
    Put(at(1, 3), Polar(12, -10));
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, &at(1, 2));
}

TEST_F(Perception, KeeperIsNeverThePassTargetButCanBeTheClosestTeamMate) {
    // At 3 away and dead ahead he meets the distance and angle rules, so only his place rules him
    // out.
    Put(at(1, 0), Polar(3, 0));
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, nullptr);
    EXPECT_EQ(Me().ClosestPlayer(), &at(1, 0));
}

TEST_F(Perception, WideNearTheGoalItCrossesToWhoeverIsNearestTheGoalCentre) {
    // The facing rule would leave both team-mates out. Place 3 is also nearer the passer (about
    // 9.2 against 14.9), so picking place 2 shows that distance to the goal decides.
    Put(Me(), {5, 0, 8}, {-1, 0, 0});  // wide, and facing away
    Put(at(1, 2), {15, 0, -3});        // 5.8 from the attacked goal's centre
    Put(at(1, 3), {12, 0, 2});         // 8.2 from it
    Me().FindTargetPlayer();
    EXPECT_TRUE(Me().InCrossPosition);
    EXPECT_EQ(Me().TargetPlayer, &at(1, 2));
    // Nobody within 100 of the goal centre: no target (places off the pitch on purpose).
    Put(at(1, 2), {-85, 0, 0});
    // The attacked goal is at x = 20, so the two stand 105 and 110 from it.
    Put(at(1, 3), {-90, 0, 0});
    Me().FindTargetPlayer();
    EXPECT_TRUE(Me().InCrossPosition);
    EXPECT_EQ(Me().TargetPlayer, nullptr);
    // Not wide enough (below 0.6 of the half width, 7.2): the normal choice.
    Put(Me(), {5, 0, 7}, {1, 0, 0});
    Put(at(1, 2), {15, 0, 7});
    Me().FindTargetPlayer();
    EXPECT_FALSE(Me().InCrossPosition);
    EXPECT_EQ(Me().TargetPlayer, &at(1, 2));
}

TEST_F(Perception, DefendingSideKeepsTheLastTarget) {
    Put(at(1, 2), Polar(10, 0));
    Me().FindTargetPlayer();
    ASSERT_EQ(Me().TargetPlayer, &at(1, 2));
    // A search while attacking would drop a team-mate at 90 degrees and clear the cross flag at
    // the origin. Both survive, so the call leaves them alone when defending.
    side(1).Attack = false;
    Put(at(1, 2), Polar(10, 90));
    Me().InCrossPosition = true;
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, &at(1, 2));
    EXPECT_TRUE(Me().InCrossPosition);
}

TEST_F(Perception, DuringAFoulFreeKickTheTargetFollowsTheAim) {
    Put(at(1, 2), Polar(10, 90));
    // The facing stays +x. The team-mate at 90 degrees is dead ahead of the aim, then out of reach
    // again once Play measures from the facing.
    Me().AimDirection = {0, 0, 1};
    gc().GameState = GameStates::FoulFreeKick;
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, &at(1, 2));
    gc().GameState = GameStates::Play;
    Me().FindTargetPlayer();
    EXPECT_EQ(Me().TargetPlayer, nullptr);
}

TEST_F(Perception, AloneInItsSideThereIsNoClosestTeamMate) {
    // They are moved away, not removed, so the null result comes from the search's limited reach.
    for (int i : {0, 2, 3}) Put(at(1, i), {300, 0, 0});
    EXPECT_EQ(Me().ClosestPlayer(), nullptr);
    EXPECT_EQ(world().log.All().back(), "Cant Find");
}

TEST_F(Perception, TeamMateToPassAndOpponentsInFrontAndInThePath) {
    // The angle hardly matters here: 19 away at 80 degrees is accepted, 21 away dead ahead is not.
    Put(at(1, 2), Polar(19, 80));
    EXPECT_EQ(Me().FindPlayerToPass(), &at(1, 2));
    Put(at(1, 2), Polar(21, 0));
    EXPECT_EQ(Me().FindPlayerToPass(), nullptr);

    Put(at(2, 2), Polar(6.9f, 49));
    EXPECT_EQ(Me().IsOpponentInFront(), &at(2, 2));
    Put(at(2, 2), Polar(6.9f, 51));
    EXPECT_EQ(Me().IsOpponentInFront(), nullptr);

    // The path runs along +z while he still faces +x. The opponent left at 51 degrees is 39 off
    // this path, so he cannot be the answer below.
    Me().m_PlayerMovement->MoveTarget = Polar(20, 90);
    Put(at(2, 3), Polar(9, 72));  // 18 degrees off the path
    EXPECT_EQ(Me().IsOpponentInPath(), &at(2, 3));
    Put(at(2, 3), Polar(9, 60));  // 30 off
    EXPECT_EQ(Me().IsOpponentInPath(), nullptr);
}

TEST_F(Perception, WhereTheBallIsGoing) {
    Put(Me(), {0, 0, 4});
    PlaceBall({-10, 0.25f, 0});
    ball().HorVelocity = {};
    EXPECT_EQ(Me().ClosestPointToBallPath(), Vector3(-10, 0, 0));  // at rest: its ground point
    // The path runs along z = 0, so the point nearest to him at {0, 0, 4} is the origin, straight
    // across from him.
    ball().HorVelocity = {10, 0, 0};
    EXPECT_TRUE(Me().BallMovesTowardsMe());
    Vector3 c = Me().ClosestPointToBallPath();
    EXPECT_NEAR(c.x, 0, 1e-4f);
    EXPECT_NEAR(c.z, 0, 1e-4f);
    ball().HorVelocity = {-10, 0, 0};
    EXPECT_FALSE(Me().BallMovesTowardsMe());
    // Towards side 1's own goal line at x = -20, 1 across for every 2 along.
    ball().HorVelocity = {-10, 0, 5};
    // From x = -10 the ball has 10 to go along x, which carries it 5 across, to z = 5.
    Vector3 g = Me().BallOnGoalPlanePosition();
    EXPECT_NEAR(g.x, -20, 1e-4f);
    EXPECT_NEAR(g.z, 5, 1e-4f);
}

}  // namespace toop::testing
