// The user's footballer driven by scripted keys in a headless match.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "footballers/anim/AnimNames.h"
#include "presentation/CameraControl.h"
#include "tests/sim/footballers/FootballerFixture.h"

using engine::KeyCode;
using engine::Vector3;
using Gameplay::ControlTypes;
using Gameplay::GameStates;
using Gameplay::Player;
using Gameplay::PlayerCommandes;
using Gameplay::PlayerStates;
using Gameplay::ShotTypes;

namespace toop::testing {

// Tests built on this fixture share one pattern: put footballers and the ball at known places, run
// a step so the match takes that in, press keys, step again, then read the match state directly.
// Waiting is counted in steps at 60 to the second, so results depend on frames run and not on real
// time. Tackles and Switching derive from it to add their own starting positions.
class HumanControl : public FootballerMatch {
protected:
    void SetUp() override { StartFootballMatch(); }

    // Side 1's place 1 alone in the middle with the ball, facing +x.
    Player& CarrierInTheMiddle() {
        // Play must be running and the pitch cleared before the footballer is placed. The closing
        // step lets the match work with the new owner before a test presses a key.
        PlayFromKickOff();
        ClearThePitch();
        Player& me = at(1, 1);
        Put(me, {0, 0, 0}, {1, 0, 0});
        GiveBall(me);
        Step();
        return me;
    }
    // Steps until the footballer no longer owns the ball (the kick), at most s seconds.
    bool StepUntilKicked(Player& p, float s) {
        // With s = 1 this runs at most 60 steps. OwnBall is read once more after the loop, so a
        // kick in the very last step still counts.
        for (int i = 0; i < static_cast<int>(s * 60) && p.OwnBall; ++i) Step();
        return !p.OwnBall;
    }
    Vector3 BallVelocity() { return ball().m_RigidBody->velocity(); }
    // Drops the upward part, so a kick's speed along the ground and its lift can be checked
    // separately.
    float Flat(Vector3 v) { return Vector3{v.x, 0, v.z}.magnitude(); }
};

TEST_F(HumanControl, KeyboardDirectionTable) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector3 expected;
    };
    // About 0.707 on each axis: 0.5 + 0.5 = 1, so a diagonal is no faster than a straight
    // direction.
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{}, {0, 0, 0}},
        {{KeyCode::UpArrow}, {0, 0, 1}},
        {{KeyCode::UpArrow, KeyCode::DownArrow}, {0, 0, 1}},      // up wins
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, {-1, 0, 0}},  // left wins
        {{KeyCode::UpArrow, KeyCode::RightArrow}, {d, 0, d}},     // diagonal of length 1
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, {-d, 0, -d}},
    };
    for (const Case& c : cases) {
        // Keys stay held from case to case otherwise: UpArrow from an earlier case would win over
        // the DownArrow of the last one.
        ReleaseAll();
        for (KeyCode k : c.keys) Hold(k);
        Step();
        Vector3 m = input().MoveDirection;
        EXPECT_NEAR(m.x, c.expected.x, 1e-5f) << c.keys.size() << " keys";
        EXPECT_NEAR(m.z, c.expected.z, 1e-5f) << c.keys.size() << " keys";
    }
    // Buttons: held every frame, pressed only in the first.
    ReleaseAll();
    Hold(KeyCode::X);
    Step();
    EXPECT_TRUE(input().ButtonDown[1]);
    EXPECT_TRUE(input().ButtonPressed[1]);
    // No new Hold here: the same key, still down for a second step, must drop out of ButtonPressed
    // and stay in ButtonDown.
    Step();
    EXPECT_TRUE(input().ButtonDown[1]);
    EXPECT_FALSE(input().ButtonPressed[1]);
}

TEST_F(HumanControl, KickOffPassSwitchesToPlayAndHandsControlToTheReceiver) {
    ReadyForKickOff();
    Player& taker = at(1, 3);
    ASSERT_TRUE(taker.OwnBall);
    ASSERT_EQ(controlled(), &taker);
    // Nothing but the pass button: no running at a kick-off.
    Hold(KeyCode::RightArrow);
    // Ten steps with the arrow held would show clearly as speed if movement were allowed in this
    // state.
    Step(10);
    EXPECT_LT(speedOf(taker), 0.01f);
    Release(KeyCode::RightArrow);
    // The kick takes time: right after the tap the taker is already in Shoot, but the match stays
    // in ReadyToStart. A quarter of a second later the ball has left him, play is on and the pass
    // is counted, at index 0 for side 1.
    Tap(KeyCode::Z);
    EXPECT_EQ(taker.PlayerState, PlayerStates::Shoot);
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
    StepSeconds(0.25f);
    EXPECT_EQ(gc().GameState, GameStates::Play);
    EXPECT_FALSE(taker.OwnBall);
    EXPECT_EQ(gc().m_Stat_PassCount[0], 1);
    StepSeconds(1.0f);
    Player& receiver = at(1, 2);
    EXPECT_TRUE(receiver.OwnBall);
    EXPECT_EQ(controlled(), &receiver);
}

TEST_F(HumanControl, RunsTurnsAtThreeHundredDegreesPerSecondAndSnapsInsideFive) {
    Player& me = CarrierInTheMiddle();
    ASSERT_NEAR(Heading(me), 90, 1e-3f);
    Hold(KeyCode::UpArrow);  // +z: a quarter turn to the left
    const float dt = world().time.deltaTime;
    float last = Heading(me);
    // A heading of 90 is +x and 0 is +z. At 300 degrees a second and 60 steps a second a step
    // turns 5 degrees, so the quarter turn needs 18 steps; the limit of 30 only stops a turn that
    // never ends.
    for (int i = 0; i < 30 && std::fabs(Heading(me)) > 1e-4f; ++i) {
        Step();
        float h = Heading(me);
        // Steps that end short of the target must turn the full amount. The step that lands on it
        // may turn less, so there only the remaining angle is checked, with 0.001 allowed for
        // rounding.
        if (std::fabs(h) > 1e-4f)
            EXPECT_NEAR(last - h, 300 * dt, 1e-2f) << "frame " << i;
        else
            EXPECT_LE(last, 5.001f) << "snapped from more than 5 degrees";
        last = h;
    }
    EXPECT_NEAR(Heading(me), 0, 1e-4f);
    // Running along +z settles just below the cap of 10.
    StepSeconds(2);
    EXPECT_GT(speedOf(me), 9.5f);
    EXPECT_LT(speedOf(me), 10.0f);
    EXPECT_GT(pos(me).z, 10.0f);
}

TEST_F(HumanControl, SprintSpendsStaminaAndRecoversWhenLetGo) {
    Player& me = CarrierInTheMiddle();
    // Moved far back towards -x to leave room for three seconds of running towards +x.
    Put(me, {-18, 0, 0}, {1, 0, 0});
    Hold(KeyCode::RightArrow);
    Hold(KeyCode::C);
    StepSeconds(1.0f);
    // A full stamina of 1 falls by 0.6 in a second: 1 - 0.6 = 0.4.
    EXPECT_NEAR(me.SprintPower, 0.4f, 0.02f);
    EXPECT_GT(speedOf(me), 14);
    StepSeconds(1.0f);  // empty after 1 2/3 s: back to the normal cap
    EXPECT_EQ(me.SprintPower, 0);
    EXPECT_FLOAT_EQ(me.m_PlayerPhysics->m_MaxSpeed, 10);
    StepSeconds(1.0f);  // held while empty: no recovery
    EXPECT_EQ(me.SprintPower, 0);
    Release(KeyCode::C);
    // RightArrow is still held, so stamina comes back while he runs: 0.1 a second gives 0.5 after
    // 5 s.
    StepSeconds(5.0f);
    EXPECT_NEAR(me.SprintPower, 0.5f, 0.02f);
}

TEST_F(HumanControl, PassButtonTapPassesShortHoldCrossesLongHoldCrossesByItself) {
    struct Case {
        const char* name;
        int framesHeld;
        bool crossesWhileHeld;
        float horizontalSpeed, upward;
        int passes;
    };
    // The tap's speed is 10 + 10 * 2/60 = 10.33, two frames of charge for a key held one frame.
    // Both crosses leave at 20 and must not raise the pass count. Holding for 18 frames still
    // needs the release to kick, while by 36 frames the cross has started without it.
    const Case cases[] = {
        {"tap", 1, false, 10 + 10 * 2.0f / 60, 4, 1},
        {"0.3 s", 18, false, 20, 5, 0},
        {"0.6 s", 36, true, 20, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& me = CarrierInTheMiddle();
        // The match is not restarted between cases, so the count carries over and only its
        // increase is compared.
        int passesBefore = gc().m_Stat_PassCount[0];
        Hold(KeyCode::Z);
        Step(c.framesHeld);
        // Read before the release and compared as two truth values, so it catches both a kick that
        // starts too early and one that fails to start by itself.
        EXPECT_EQ(me.PlayerState == PlayerStates::Shoot, c.crossesWhileHeld);
        Release(KeyCode::Z);
        ASSERT_TRUE(StepUntilKicked(me, 1));
        EXPECT_NEAR(Flat(BallVelocity()), c.horizontalSpeed, 1e-3f);
        EXPECT_NEAR(BallVelocity().y, c.upward, 1e-3f);
        EXPECT_EQ(gc().m_Stat_PassCount[0] - passesBefore, c.passes);
        StepSeconds(0.5f);
    }
}

TEST_F(HumanControl, ShootButtonShotOrPowerShotByTheCharge) {
    struct Case {
        const char* name;
        int framesHeld;
        bool shootsWhileHeld;
        float horizontalSpeed;
        float shake;
    };
    // Half a second gives 20 + 10 * 0.5 = 25 with the small shake; 0.9 s gives 20 + 15 * 0.9 =
    // 33.5 with the large one. At 1.1 s the speed is 35, which is 20 + 15 * 1, so the charge
    // counts as no more than 1 and the shot goes off before the key is released.
    const Case cases[] = {
        {"0.5 s", 30, false, 20 + 10 * 0.5f, 1},
        {"0.9 s", 54, false, 20 + 15 * 0.9f, 2},
        {"1.1 s", 66, true, 35, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& me = CarrierInTheMiddle();
        // The camera outlives each case, so a shake still running from the previous kick is ended
        // before the next one is measured.
        Gameplay::CameraControl::MainCameraControl->ShakeTimer = 0;
        Hold(KeyCode::X);
        Step(c.framesHeld);
        EXPECT_EQ(me.PlayerState == PlayerStates::Shoot, c.shootsWhileHeld);
        Release(KeyCode::X);
        ASSERT_TRUE(StepUntilKicked(me, 1));
        EXPECT_NEAR(Flat(BallVelocity()), c.horizontalSpeed, 1e-2f);
        EXPECT_NEAR(BallVelocity().y, 6, 1e-3f);
        EXPECT_GT(BallVelocity().x, 0);  // towards the goal side 1 attacks
        EXPECT_FLOAT_EQ(Gameplay::CameraControl::MainCameraControl->ShakeRadius, c.shake);
        StepSeconds(0.5f);
    }
}

TEST_F(HumanControl, QueuedShotAndPassAreTakenWhenTheBallArrives) {
    for (KeyCode key : {KeyCode::X, KeyCode::Z}) {
        SCOPED_TRACE(key == KeyCode::X ? "shot" : "pass");
        PlayFromKickOff();
        ClearThePitch();
        Player& me = at(1, 1);
        Put(me, {0, 0, 0}, {1, 0, 0});
        // Four units behind him at 9 a second, the ball needs roughly 0.45 s, inside the 0.6 s
        // waited below.
        PlaceBall({-4, 0.25f, 0}, {9, 0, 0});
        side(1).Attack = true;  // as after a team-mate's kick: the button does not tackle
        Step();
        ASSERT_EQ(controlled(), &me);
        int shots = gc().m_Stat_ShotCount[0], passes = gc().m_Stat_PassCount[0];
        Tap(key);
        EXPECT_TRUE(key == KeyCode::X ? me.Command_DelayedShot : me.Command_DelayedPass);
        StepSeconds(0.6f);
        // Both counters are checked for both keys, so a queued shot carried out as a pass, or the
        // reverse, fails too.
        EXPECT_EQ(gc().m_Stat_ShotCount[0] - shots, key == KeyCode::X ? 1 : 0);
        EXPECT_EQ(gc().m_Stat_PassCount[0] - passes, key == KeyCode::Z ? 1 : 0);
        StepSeconds(2.0f);  // past the kicker's CatchBallDelay
    }
}

TEST_F(HumanControl, QueuedShotIsForgottenAfterOneSecond) {
    PlayFromKickOff();
    ClearThePitch();
    Player& me = at(1, 1);
    Put(me, {0, 0, 0}, {1, 0, 0});
    // At rest 12 units away, the ball cannot arrive and use up the queued shot, so only the
    // passing of time can clear it.
    PlaceBall({-12, 0.25f, 0}, {});
    Step();
    Tap(KeyCode::X);
    StepSeconds(1.1f);
    EXPECT_FALSE(me.Command_DelayedShot);
}

TEST_F(HumanControl, ShootButtonNearGoalWithTheBallInTheAirIsAFlipShot) {
    PlayFromKickOff();
    ClearThePitch();
    Player& me = at(1, 1);
    // Being at x = 12 is what matters: the same high ball at x = -5 queues an ordinary shot in
    // ShootButtonAwayFromGoalQueuesAShot.
    Put(me, {12, 0, 1}, {1, 0, 0});
    PlaceBall({12, 4, 0}, {0, 1, 0});
    side(1).Attack = true;  // a team-mate's cross
    Step();
    ASSERT_EQ(controlled(), &me);
    Tap(KeyCode::X);
    EXPECT_FALSE(me.Command_DelayedShot);
    // The flip does not start with the tap, as the ball is still up in the air; the loop gives it
    // up to two seconds to begin.
    for (int i = 0; i < 120 && me.PlayerState != PlayerStates::Shoot; ++i) Step();
    ASSERT_EQ(me.PlayerState, PlayerStates::Shoot);
    EXPECT_EQ(me.m_Animator->GetCurrentStateName(), Gameplay::AnimState::kFlip);
    EXPECT_TRUE(me.m_RotationLocked);
    ASSERT_TRUE(StepUntilKicked(me, 1));
    EXPECT_GT(BallVelocity().x, 19);  // at the goal side 1 attacks
    StepSeconds(1.1f);
    EXPECT_EQ(me.PlayerState, PlayerStates::FreeWalk);
    EXPECT_FALSE(me.m_RotationLocked);
}

TEST_F(HumanControl, ShootButtonAwayFromGoalQueuesAShot) {
    PlayFromKickOff();
    ClearThePitch();
    Player& me = at(1, 1);
    Put(me, {-5, 0, 1}, {1, 0, 0});
    PlaceBall({-5, 4, 0}, {0, 1, 0});
    side(1).Attack = true;
    Step();
    Tap(KeyCode::X);
    EXPECT_FALSE(me.m_Action_FlipShot);
    EXPECT_TRUE(me.Command_DelayedShot);
}

TEST_F(HumanControl, ShootButtonWithTheBallFreeAndNoSideAttackingTacklesAndQueuesAShot) {
    PlayFromKickOff();
    ClearThePitch();
    Player& me = at(1, 1);
    Put(me, {0, 0, 0}, {1, 0, 0});
    // Nobody owns the ball and Attack is not set by hand, unlike in the queued shot test above.
    // One press then does two things: it starts the tackle and remembers a shot.
    PlaceBall({6, 0.25f, 0});
    Step();
    Tap(KeyCode::X);
    EXPECT_EQ(me.PlayerState, PlayerStates::Tackle);
    EXPECT_TRUE(me.Command_DelayedShot);
}

class Tackles : public HumanControl {
protected:
    // Side 2's footballer at a place holds the ball 2 in front of side 1's place 1.
    Player& OpponentWithTheBall(int place) {
        PlayFromKickOff();
        ClearThePitch();
        Player& carrier = at(2, place);
        // Both face +x with the tackler at the smaller x, so the tackle comes from behind.
        Put(carrier, {5, 0, 0}, {1, 0, 0});
        GiveBall(carrier);
        Player& me = at(1, 1);
        Put(me, {2.5f, 0, 0}, {1, 0, 0});
        // Control is assigned directly, so the next key press reaches this footballer and not a
        // team-mate.
        side(1).SetControlForPlayer(&me);
        Step();
        return carrier;
    }
};

TEST_F(Tackles, TackleThatReachesAnOpponentsBallFellsHim) {
    Player& carrier = OpponentWithTheBall(1);
    Player& me = at(1, 1);
    Tap(KeyCode::X);
    EXPECT_EQ(me.PlayerState, PlayerStates::Tackle);
    // Stops in the very step the ball is lost, so the velocity read below is the one the tackle
    // gave it.
    for (int i = 0; i < 30 && carrier.OwnBall; ++i) Step();
    ASSERT_FALSE(carrier.OwnBall);
    EXPECT_EQ(carrier.PlayerState, PlayerStates::Fall);
    EXPECT_FALSE(ball().Owner);
    EXPECT_EQ(ball().LastPlayer.get(), &me);
    Vector3 v = BallVelocity();
    EXPECT_NEAR(v.x, 4, 1e-3f);
    EXPECT_NEAR(v.y, 2, 1e-3f);
    EXPECT_EQ(gc().m_Stat_TackleCount[0], 1);
    // Slid 2 forward over 0.4 s, on the ground for 2 s.
    Vector3 start = pos(carrier);
    StepSeconds(0.5f);
    EXPECT_NEAR(pos(carrier).x - start.x, 2, 0.35f);
    // With the 0.5 s above this makes 2.1 s since the fall, just past the 2 s on the ground.
    StepSeconds(1.6f);
    EXPECT_EQ(carrier.PlayerState, PlayerStates::FreeWalk);
    EXPECT_EQ(me.PlayerState, PlayerStates::FreeWalk);
}

TEST_F(Tackles, TackleDoesNothingToTheGoalkeeper) {
    Player& keeper = OpponentWithTheBall(0);
    Tap(KeyCode::X);
    // Twice as long as the 30 steps allowed for a tackle to win the ball from an outfield
    // footballer.
    StepSeconds(1.0f);
    EXPECT_TRUE(keeper.OwnBall);
    EXPECT_EQ(ball().Owner.get(), &keeper);
    EXPECT_EQ(keeper.PlayerState, PlayerStates::FreeWalk);
}

TEST_F(Tackles, ShootButtonDoesNotTackleWhileTheSideAttacks) {
    PlayFromKickOff();
    ClearThePitch();
    Player& mate = at(1, 2);
    Put(mate, {5, 0, 0});
    // A team-mate's possession makes side 1 the attacking side here; Attack is not set by hand.
    GiveBall(mate);
    Player& me = at(1, 1);
    side(1).SetControlForPlayer(&me);
    Step();
    Tap(KeyCode::X);
    EXPECT_EQ(me.PlayerState, PlayerStates::FreeWalk);
}

TEST_F(Tackles, NoTackleWithinCatchBallDelayOfLosingTheBall) {
    OpponentWithTheBall(1);
    Player& me = at(1, 1);
    // Moving LoseBallTime back stands in for waiting, so the carrier stays within reach. A loss
    // 1.5 s ago still blocks the tackle and one 2.1 s ago does not, so the limit lies between
    // them.
    me.LoseBallTime = world().time.time - 1.5f;
    Tap(KeyCode::X);
    EXPECT_EQ(me.PlayerState, PlayerStates::FreeWalk);
    me.LoseBallTime = world().time.time - 2.1f;
    Tap(KeyCode::X);
    EXPECT_EQ(me.PlayerState, PlayerStates::Tackle);
}

class Switching : public HumanControl {
protected:
    // Side 2 holds the ball at the centre; side 1's outfield at 3, 6 and 9 from it.
    void Defending() {
        PlayFromKickOff();
        ClearThePitch();
        Player& carrier = at(2, 1);
        Put(carrier, {0, 0, 0});
        GiveBall(carrier);
        // Distances of 3, 6 and 9 leave no ties, so the order in ClosestPlayersToBall is certain:
        // place 1, then place 2, then place 3.
        Put(at(1, 1), {-3, 0, 0});
        Put(at(1, 2), {-6, 0, 0});
        Put(at(1, 3), {-9, 0, 0});
        side(1).SetControlForPlayer(&at(1, 1));
        Step();
    }
};

TEST_F(Switching, SwitchGoesToTheSecondNearestAndBack) {
    Defending();
    ASSERT_EQ(side(1).ClosestPlayersToBall[0], &at(1, 1));
    ASSERT_EQ(side(1).ClosestPlayersToBall[1], &at(1, 2));
    Tap(KeyCode::Z);
    EXPECT_EQ(controlled(), &at(1, 2));
    Tap(KeyCode::Z);
    EXPECT_EQ(controlled(), &at(1, 1));
    int switches = 0;
    // Each matching log line adds 1. A total of 2 means one line for each tap and none for the
    // control assigned in Defending.
    for (const auto& line : world().log.All()) switches += line == "switch player";
    EXPECT_EQ(switches, 2);
}

TEST_F(Switching, NoSwitchWhileAttacking) {
    Defending();
    GiveBall(at(1, 3));
    side(1).SetControlForPlayer(&at(1, 3));
    Step();
    Tap(KeyCode::Z);
    EXPECT_EQ(controlled(), &at(1, 3));
}

TEST_F(Switching, ControlFollowsTheLandingPointOfAFreeBallButNeverToTheKeeper) {
    Defending();
    // A high ball coming down next to place 3.
    PlaceBall({-3, 3, 0}, {-3, 6, 0});
    Step();
    // Guards the setup: if the ball did not land nearer to place 3, the check below would prove
    // nothing.
    ASSERT_LT(Distance(ball().LandPosition, pos(at(1, 3))), Distance(ball().LandPosition, pos(at(1, 1))));
    Step();
    EXPECT_EQ(controlled(), &at(1, 3));
    // Coming down on the keeper: the nearest outfield footballer gets it.
    Put(at(1, 0), {-18, 0, 0});
    PlaceBall({-16, 3, 0}, {-1, 5, 0});
    Step(2);
    EXPECT_NE(controlled(), &at(1, 0));
    EXPECT_EQ(controlled(), side(1).ClosestPlayersToBall[0]);
}

TEST_F(HumanControl, WalksBackWhileTheOpposingKeeperHoldsTheBall) {
    PlayFromKickOff();
    ClearThePitch();
    Player& keeper = at(2, 0);
    Put(keeper, {18, 0, 0}, {-1, 0, 0});
    GiveBall(keeper);
    Player& me = at(1, 1);
    Put(me, {10, 0, 5});
    side(1).SetControlForPlayer(&me);
    // No key is held, so whatever brings him back is the game's own movement.
    StepSeconds(3);
    EXPECT_LT(Distance(pos(me), me.DefendPosition), 2.5f);
}

TEST_F(HumanControl, PressingRunsAtTheCarrierOnlyInPlay) {
    PlayFromKickOff();
    ClearThePitch();
    Player& carrier = at(2, 1);
    Put(carrier, {5, 0, 0});
    GiveBall(carrier);
    Player& me = at(1, 1);
    Put(me, {-5, 0, 0});
    side(1).SetControlForPlayer(&me);
    Hold(KeyCode::S);
    StepSeconds(0.5f);
    EXPECT_GT(pos(me).x, -4);
    EXPECT_LT(me.SprintPower, 1);  // pressing sprints
    // S stays held through the change of state, so the end of the pressing comes from the state
    // and not from a released key.
    gc().StartState(GameStates::Goal);
    float stamina = me.SprintPower;
    StepSeconds(0.5f);
    EXPECT_FALSE(me.m_PlayerMovement->m_AutoMoveToTarget);
    EXPECT_GT(me.SprintPower, stamina);  // no pressing, so no sprint
    EXPECT_LT(speedOf(me), 1);
}

TEST_F(HumanControl, NoCommandsOutsidePlayAndSetPieces) {
    Player& me = CarrierInTheMiddle();
    for (GameStates s : {GameStates::Goal, GameStates::MatchHalf, GameStates::End, GameStates::Foul}) {
        SCOPED_TRACE(Gameplay::GameStateName(s));
        gc().StartState(s);
        Hold(KeyCode::UpArrow);
        Hold(KeyCode::X);
        // In play, 0.3 s of UpArrow would turn him 300 * 0.3 = 90 degrees, from heading 90 to 0,
        // so an ignored key is easy to tell from an obeyed one.
        StepSeconds(0.3f);
        EXPECT_EQ(me.ShotChargePower, 0);
        EXPECT_NEAR(Heading(me), 90, 1e-3f);
        ReleaseAll();
        // A step with no keys down makes the next state's Hold calls count as new presses.
        Step();
    }
}

}  // namespace toop::testing
