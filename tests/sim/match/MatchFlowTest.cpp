// The match states from the intro to the end, driven headless.
#include "data/LeagueCollection.h"
#include "footballers/Player.h"
#include "presentation/CameraControl.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/ParamName.h"

using Gameplay::GameStates;

namespace toop::testing {

// Plays a headless match from the intro to the final whistle and checks the game state, clock,
// score and open screens at chosen moments. Every test calls StartMatch, which leaves the match in
// its intro, and most go on through KickOff into play. Time moves only when a test steps frames,
// so the expected moments are counted in stepped seconds. Keys and touches come in through the
// readInput hook, which stays installed until a test replaces it. The routines that run goals,
// breaks and fouls wait in game time, so checks sit just before or just after a wait ends.
class MatchFlow : public MatchFixture {};

TEST_F(MatchFlow, TouchEndsIntroAtOnceReturnOnlyAfterFirstSecond) {
    StartMatch();
    ASSERT_EQ(gc().GameState, GameStates::MatchIntro);
    EXPECT_NE(UISystem::FindOpenUIByName("MatchStartMenuUI"), nullptr);
    // Return within the first second does nothing.
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::Return, true); };
    Step();
    // Letting the key go first makes the later press a change from up to down, not a key held
    // since the first second.
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::Return, false); };
    Step();
    EXPECT_EQ(gc().GameState, GameStates::MatchIntro);
    StepSeconds(1.0f);
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::Return, true); };
    Step();
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
    EXPECT_EQ(UISystem::FindOpenUIByName("MatchStartMenuUI"), nullptr);
    EXPECT_NE(UISystem::FindOpenUIByName("MatchUI"), nullptr);
}

TEST_F(MatchFlow, TouchInFirstFrameEndsIntro) {
    StartMatch();
    world().hooks.readInput = [](engine::World& w) {
        w.input.SetTouch(0, {100, 100}, engine::TouchPhase::Began);
    };
    Step();
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
}

TEST_F(MatchFlow, ClockRunsOnlyInPlayAndHalfTimeResumesWithExactlyHalf) {
    // MatchMaxTime is in minutes: 3 gives a clock of 180 s, so half time falls at 90.
    StartMatch({{"MatchMaxTime", "3"}});
    gc().EndMatchIntro();
    // The clock alone: the footballers step aside so that no goal stops it.
    for (auto* team : {gc().Team1, gc().Team2})
        for (auto* p : team->Players) p->gameObject().SetActive(false);
    // Two seconds in ReadyToStart must leave the clock at the full 180.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(gc().MatchTime, 180);
    gc().StartState(GameStates::Play);
    // 90 s of play at a frame delta that does not divide it evenly.
    const float dt = 0.07f;
    int frames = 0;
    // 90 / 0.07 is 1285.7, so the break comes on about frame 1286. The cap of 5000 frames ends the
    // loop if the break never comes.
    while (gc().GameState == GameStates::Play && frames < 5000) {
        Step(1, dt);
        ++frames;
    }
    EXPECT_EQ(gc().GameState, GameStates::MatchHalf);
    EXPECT_NEAR(frames, std::ceil(90 / dt), 1);  // the first frame at or below half
    // Frame 1286 would carry the clock a little below 90, so the break has to set it to exactly
    // half; otherwise the second half would be short by the overshoot.
    EXPECT_FLOAT_EQ(gc().MatchTime, 90);
    EXPECT_TRUE(ball().Lock);
    StepSeconds(1.1f);
    EXPECT_NE(UISystem::FindOpenUIByName("HighlightsMenuUI"), nullptr);
    StepSeconds(3);  // waits for the user
    EXPECT_EQ(gc().GameState, GameStates::MatchHalf);
    gc().ContinueHalfTime();
    StepSeconds(0.2f);
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
    EXPECT_FLOAT_EQ(gc().MatchTime, 90);
    EXPECT_EQ(gc().OwnerTeam, gc().Team2);  // side 2 kicks off the second half
    // The sides change ends: Goal1 now refers to the court's second trigger, so Goal1 and Goal2
    // follow the sides, not fixed places on the pitch.
    EXPECT_EQ(gc().Goal1, Gameplay::Court::MainCourt->GoalTrigger2);
    EXPECT_FALSE(ball().Lock);
    EXPECT_NE(std::find(world().log.All().begin(), world().log.All().end(), "half-MatchHalf"),
              world().log.All().end());
}

// One row of the end rule: the score when the clock runs out, and whether the match ends there. A
// friendly has no current competition.
struct EndCase {
    const char* name;
    bool competition;
    int level, score1, score2;
    bool ends;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in EndCase's namespace. A
// failing row then reads like "WonCupLevelDraw: cup level 3, 2-2, plays on".
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name << ": " << (c.competition ? "cup level " + std::to_string(c.level) : "friendly") << ", "
        << c.score1 << "-" << c.score2 << (c.ends ? ", ends" : ", plays on");
}

class MatchEnd : public MatchFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MatchEnd, EndRule) {
    const EndCase& c = GetParam();
    StartMatch({{"MatchMaxTime", "1"}});
    auto& cup = session->assets().offlineCup;
    // Set after the match has started, so the rule has to look at the competition when time runs
    // out. Null means a friendly.
    session->assets().leagues.m_Current = c.competition ? &cup : nullptr;
    cup.m_Level = c.level;
    KickOff();
    // Without this, a clock below half would lead to the half-time break instead of the end rule.
    gc().SecondHalf = true;  // straight to the end of the clock
    gc().Team1->Score = c.score1;
    gc().Team2->Score = c.score2;
    gc().MatchTime = 0.01f;
    Step(2);
    if (c.ends) {
        EXPECT_EQ(gc().GameState, GameStates::End);
        StepSeconds(1.1f);
        EXPECT_NE(UISystem::FindOpenUIByName("MatchEndMenuUI"), nullptr);
        EXPECT_TRUE(session->MatchOver());
    } else {
        EXPECT_EQ(gc().GameState, GameStates::Play);
        // Playing on refills the clock with 20 s; the tolerance covers the frame or so already
        // played from it.
        EXPECT_NEAR(gc().MatchTime, 20, 0.05f);
    }
}

// Only a draw at cup level 3 plays on. The same kind of draw ends the match at level 2 or in a
// friendly, and a lead for either side ends it at level 3.
INSTANTIATE_TEST_SUITE_P(Cases, MatchEnd,
                         ::testing::Values(EndCase{"NoCupDraw", false, 0, 1, 1, true},
                                           EndCase{"CupMatchDraw", true, 2, 0, 0, true},
                                           EndCase{"WonCupLevelDraw", true, 3, 2, 2, false},
                                           EndCase{"WonCupLevelAhead", true, 3, 2, 1, true},
                                           EndCase{"WonCupLevelBehind", true, 3, 0, 1, true},
                                           EndCase{"ManyGoalsNoLimit", false, 0, 12, 0, true}),
                         testnames::ParamName());

TEST_F(MatchFlow, GoalScoresOnceAndConcedingSideKicksOff) {
    StartMatch();
    KickOff();
    Gameplay::Goal* target = gc().Goal2;  // side 1 scores here in the first half
    PlaceBall(InsideGoal(target));
    Step();
    EXPECT_EQ(gc().GameState, GameStates::Goal);
    EXPECT_EQ(gc().Team1->Score, 0);  // counted after half a second
    StepSeconds(0.6f);
    EXPECT_EQ(gc().Team1->Score, 1);
    EXPECT_NE(UISystem::FindOpenUIByName("GoalUI"), nullptr);
    EXPECT_EQ(Gameplay::CameraControl::MainCameraControl->CameraState,
              Gameplay::CameraStates::FollowScorePlayer);
    // The ball lying in the net scores nothing more.
    PlaceBall(InsideGoal(target));
    // Now about 1.6 s after the goal, well past the half-second count, so a second score would
    // have shown.
    StepSeconds(1.0f);
    EXPECT_EQ(gc().Team1->Score, 1);
    EXPECT_FALSE(target->BallInGoal);
    StepSeconds(2.0f);
    EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
    EXPECT_EQ(gc().OwnerTeam, gc().Team2);
    EXPECT_EQ(UISystem::FindOpenUIByName("GoalUI"), nullptr);
    EXPECT_FALSE(target->GoalLocked);
    EXPECT_EQ(Gameplay::CameraControl::MainCameraControl->CameraState, Gameplay::CameraStates::FollowBall);
}

TEST_F(MatchFlow, BallInGoalOutsidePlayScoresNothing) {
    StartMatch();
    gc().EndMatchIntro();
    Step();
    // Each state is forced directly, with the ball in the goal where side 2 would score.
    for (GameStates s : {GameStates::ReadyToStart, GameStates::Goal, GameStates::MatchHalf}) {
        gc().StartState(s);
        PlaceBall(InsideGoal(gc().Goal1));
        Step(3);
        EXPECT_EQ(gc().Team2->Score, 0) << Gameplay::GameStateName(s);
        EXPECT_FALSE(gc().Goal1->BallInGoal);
    }
}

TEST_F(MatchFlow, BallTouchingNetFromOutsideIsNoGoal) {
    StartMatch();
    KickOff();
    Gameplay::Goal* g = gc().Goal2;
    engine::Vector3 outside = g->bound.center;
    outside.z = g->bound.max().z + 0.3f;  // beside the net, centre outside the box
    PlaceBall(outside);
    // Kinematic, the ball stays where it was put: neither gravity nor a contact can roll it into
    // the box during the five frames.
    ball().m_RigidBody->SetKinematic(true);
    Step(5);
    EXPECT_EQ(gc().GameState, GameStates::Play);
}

TEST_F(MatchFlow, PauseHoldsRoutinesClockAndPhysics) {
    StartMatch();
    KickOff();
    PlaceBall(InsideGoal(gc().Goal2));
    Step();
    ASSERT_EQ(gc().GameState, GameStates::Goal);
    StepSeconds(0.2f);
    gc().PauseGame();
    EXPECT_NE(UISystem::FindOpenUIByName("PauseMenuUI"), nullptr);
    engine::Vector3 p = ball().transform().position();
    StepSeconds(5);
    EXPECT_EQ(gc().Team1->Score, 0);  // the goal routine's 0.5 s wait is held
    EXPECT_EQ(ball().transform().position(), p);
    gc().ResumeGame();
    // 0.2 s before the pause and 0.4 s after it make 0.6, past the 0.5 s wait. As 0.4 alone would
    // fall short, the wait must carry on where it stopped, not start over.
    StepSeconds(0.4f);
    EXPECT_EQ(gc().Team1->Score, 1);
}

TEST_F(MatchFlow, SlowMotionCountsRealTimeAndKeepsTheLongerRequest) {
    StartMatch();
    KickOff();
    gc().StartSlowMo(3);
    gc().StartSlowMo(2);
    EXPECT_FLOAT_EQ(gc().SlowMoTime, 3);
    EXPECT_FLOAT_EQ(world().time.timeScale, 0.1f);
    // At a scale of 0.1 these 2.9 s are only 0.29 s of game time. Counted in game time, the slow
    // motion would last 30 s and still be on at 3.1.
    StepSeconds(2.9f);
    EXPECT_TRUE(gc().SlowMoActive);
    StepSeconds(0.2f);
    EXPECT_FALSE(gc().SlowMoActive);
    EXPECT_FLOAT_EQ(world().time.timeScale, 1);
}

TEST_F(MatchFlow, RestartReloadsTheSceneAfterOneSecond) {
    StartMatch();
    KickOff();
    gc().Team1->Score = 3;
    // The Ref turns false once its object is destroyed, which shows that the scene was really
    // replaced and not just reset.
    engine::Ref<Gameplay::GameControl> old = &gc();
    gc().RestartLevel();
    StepSeconds(0.9f);
    EXPECT_TRUE(old);
    StepSeconds(0.2f);
    EXPECT_FALSE(old);
    Step();
    EXPECT_EQ(gc().GameState, GameStates::MatchIntro);
    EXPECT_EQ(gc().Team1->Score, 0);
}

TEST_F(MatchFlow, FoulSequenceLinesUpAFreeKick) {
    StartMatch();
    KickOff();
    PlaceBall({5, 0.25f, 3});
    Step();
    gc().HandleFoul();
    EXPECT_EQ(gc().GameState, GameStates::Foul);
    // The ball was at height 0.25; the free-kick spot is put on the ground.
    EXPECT_EQ(gc().FreeKickPosition.y, 0);
    StepSeconds(3.1f);
    EXPECT_EQ(gc().GameState, GameStates::FoulFreeKick);
    // The sum is checked because HandleFoul is not told which side to charge.
    EXPECT_EQ(gc().m_Stat_FoulCount[0] + gc().m_Stat_FoulCount[1], 1);
}

}  // namespace toop::testing
