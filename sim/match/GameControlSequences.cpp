// The timed sequences of a match: intro, half time, goal, end and foul.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "match/Goal.h"
#include "match/MatchPowers.h"
#include "match/MatchPresenter.h"
#include "teams/TeamControl.h"

using engine::Vector3;
using engine::WaitForSeconds;

namespace Gameplay {

// Runs the timed breaks of a match as coroutines. The intro only lines the teams up and waits. The
// others switch the game state, release the ball, and wait on timers while the presenter shows
// screens and moves the camera. Half time and an ordinary goal lead back to play through
// ReadyToStart and SetupMatchStart, a foul through FoulFreeKick, and a goal that reaches the limit
// through HandleEnd. The presenter is fetched again after a wait and may be null, in which case
// the rules still run.
engine::Routine GameControl::Co_MatchStartSequence() {
    co_await WaitForSeconds{0.1f};
    Team1->SetupPlayersLine();
    Team2->SetupPlayersLine();
    if (MatchPresenter* show = Presenter()) show->CameraIntroFlight();
    co_await WaitForSeconds{5.0f};
}

engine::Routine GameControl::Co_HandleHalfTime() {
    StartState(GameStates::MatchHalf);
    SecondHalf = true;
    // The clock is put at exactly half the limit, wherever it stood. ExtraTime has already raised
    // the limit, so 180 s plus 30 s gives 105 here.
    MatchTime = MatchLimitTime * 0.5f;
    CancelPendingKicks();
    ReleaseBall();
    // Lock stays set over the whole break and is cleared only after SetupMatchStart has run.
    if (Ball* ball = Ball::MainBall.get()) ball->Lock = true;
    PlaySound("Vesel1");
    Team1->SetPlayersSad();
    Team2->SetPlayersSad();
    RemoveScreen("MatchUI");
    co_await WaitForSeconds{1.0f};
    // The wait below has no time limit: the sequence stays here until StartSecondHalf becomes
    // true.
    ShowScreen("HighlightsMenuUI");
    while (!StartSecondHalf) co_await engine::NextFrame{};
    co_await WaitForSeconds{0.1f};
    if (MatchPresenter* show = Presenter()) show->CameraFollowBall(false);
    // The sides change ends, so Goal1 must now be the other net: Co_HandleGoal takes Goal1 as the
    // one Team2 scores in. Without a court both keep their goals.
    if (Court* court = Court::MainCourt.get()) {
        Goal1 = court->GoalTrigger2;
        Goal2 = court->GoalTrigger1;
    }
    Team1->SetupPlayers(false, 1);
    Team2->SetupPlayers(false, -1);
    // The side that did not start the match kicks off now: with StarterTeam 1, Team2 attacks and
    // owns the ball.
    bool firstWasSide1 = StarterTeam == 1;
    Team1->Attack = !firstWasSide1;
    Team2->Attack = firstWasSide1;
    OwnerTeam = firstWasSide1 ? Team2 : Team1;
    world().log.Write(std::string("half-") + GameStateName(GameState));
    ShowScreen("MatchUI");
    CancelPendingKicks();  // also what the break itself may have started
    StartState(GameStates::ReadyToStart);
    SetupMatchStart();
    if (Ball* ball = Ball::MainBall.get()) ball->Lock = false;
}

// teamNum is the side whose goal was entered, not the scorer: 1 means the ball is in Goal1 and
// Team2 gets the points.
engine::Routine GameControl::Co_HandleGoal(int teamNum) {
    ReleaseBall();
    StartState(GameStates::Goal);
    // While locked, Goal::Update leaves BallInGoal alone, so the ball lying in the net is not
    // reported again.
    for (Goal* g : {Goal1, Goal2}) {
        if (!g) continue;
        g->BallInGoal = false;
        g->GoalLocked = true;
    }
    if (Goal* entered = teamNum == 1 ? Goal1 : Goal2) {
        entered->CreateGoalParticle();
        entered->HoldsDeadBall = true;
    }
    co_await WaitForSeconds{0.5f};
    RemoveScreen("MatchUI");
    engine::Ref<engine::GameObject> goalScreen = ShowScreen("GoalUI");
    TeamControl* scorer = teamNum == 1 ? Team2 : Team1;
    TeamControl* conceder = scorer->OtherTeam;
    MatchPowers* powers = MatchPowers::m_Main.get();
    // PointsForGoal also uses up a waiting DoubleScore, so call it once per goal. With a goal
    // value of 2, a score of 1 becomes 3.
    scorer->Score += powers ? powers->PointsForGoal(scorer == PlayerTeam) : 1;
    // The goal limit (0: none) ends the match as full time does, after the goal card.
    const bool limitReached = MaxScore > 0 && scorer->Score >= MaxScore;
    OwnerTeam = conceder;
    conceder->Attack = true;
    scorer->Attack = false;
    scorer->SetGoalCelebrate();
    conceder->SetPlayersSad();
    if (MatchPresenter* show = Presenter()) {
        // This is the scoring side's own last footballer on the ball, so the camera does not turn
        // to a defender after an own goal. It may be null.
        Player* last = scorer->LastBallPlayer.get();
        show->CameraFollowScorer(last ? &last->transform() : nullptr);
    }
    co_await WaitForSeconds{3.0f};
    if (MatchPresenter* show = Presenter(); show && goalScreen) show->RemoveScreen(goalScreen.get());
    // No new kick-off is prepared once the limit is reached. A goal can pass the limit, as 2 plus
    // 2 does with a limit of 3, hence the >= above.
    if (limitReached) {
        world().log.Write("match: the goal limit " + std::to_string(MaxScore) + " is reached");
        if (MatchPresenter* show = Presenter()) show->CameraFollowBall(false);
        HandleEnd();
        co_return;
    }
    ShowScreen("MatchUI");
    StartState(GameStates::ReadyToStart);
    if (MatchPresenter* show = Presenter()) show->CameraFollowBall(false);
    Team1->ResetPlayerStates();
    Team2->ResetPlayerStates();
    SetupMatchStart();
}

engine::Routine GameControl::Co_HandleEnd() {
    StartState(GameStates::End);
    PlaySound("EndGame");
    RemoveScreen("MatchUI");
    ReleaseBall();
    if (Team1->Score > Team2->Score) {
        Team1->SetGoalCelebrate();
        Team2->SetPlayersSad();
    } else if (Team2->Score > Team1->Score) {
        Team2->SetGoalCelebrate();
        Team1->SetPlayersSad();
    } else {
        Team1->SetPlayersSad();
        Team2->SetPlayersSad();
    }
    co_await WaitForSeconds{1.0f};
    ShowScreen("MatchEndMenuUI");
}

engine::Routine GameControl::Co_HandleFoul() {
    Ball* ball = Ball::MainBall.get();
    // The footballer who last touched the ball is taken as the one fouled, so his side gets the
    // free kick.
    Player* last = ball ? ball->LastPlayer.get() : nullptr;
    // Without a last touch the side in possession is taken as fouled.
    TeamControl* fouled = last && last->PlayerTeam ? last->PlayerTeam : OwnerTeam;
    // The foul is counted against the other side: when Team1 is fouled, entry 1 (Team2) goes up.
    m_Stat_FoulCount[fouled == Team1 ? 1 : 0] += 1;
    // The spot is read before the ball is released and put on the ground by dropping its height.
    // Without a ball it is the origin.
    Vector3 p = ball ? ball->transform().position() : Vector3{};
    FreeKickPosition = {p.x, 0, p.z};
    ReleaseBall();
    StartState(GameStates::Foul);
    OwnerTeam = fouled;
    if (MatchPresenter* show = Presenter()) show->CameraOverFreeKick(FreeKickPosition);
    co_await WaitForSeconds{1.0f};
    PlaySound("Vesel1");
    co_await WaitForSeconds{2.0f};
    if (MatchPresenter* show = Presenter()) show->CameraFollowBall(false);
    StartState(GameStates::FoulFreeKick);
    SetupFoulFreeKick();
}

}  // namespace Gameplay
