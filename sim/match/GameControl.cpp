/*
 * Drives a match as a state machine: Start builds the ball and both sides from the chosen data,
 * Update runs the clock during Play, and LateUpdate turns the goals' flags into goal sequences
 * once the frame's moves are done. Longer sequences run as coroutines. Who has the ball is stored
 * in several places, namely the ball's Owner, each player's OwnBall, each side's Attack and
 * OwnerTeam, so changes should go through GiveBallToPlayer, ReleaseBall or ResetBall. OwnerTeam
 * outlives a release and tells the set-up methods which side restarts play.
 */
#include "match/GameControl.h"

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/LeagueCollection.h"
#include "data/LeagueControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/Goal.h"
#include "match/MatchPowers.h"
#include "match/MatchPresenter.h"
#include "teams/AIPlayerControl.h"
#include "teams/Difficulty.h"
#include "teams/Joystick.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

engine::Ref<GameControl> GameControl::m_Main;

namespace {
const Vector3 kKickOffSpot{0, 0.2f, 0};
}

void GameControl::StartState(GameStates state) {
    GameState = state;
    // Entering the same state again restarts its clock.
    StateStartTime = time().time;
}

// ------------------------------------------------------------ match start

void GameControl::Start() {
    StartSecondHalf = false;
    // The level of this match: the runner's choice, else the saved one.
    const DifficultyLevel saved =
        m_DataStorage ? static_cast<DifficultyLevel>(m_DataStorage->Difficulty) : DifficultyLevel::Normal;
    SetActiveDifficulty(DifficultyOverride().value_or(saved));
    world().log.Write(std::string("match: difficulty ") + DifficultyName(ActiveDifficulty()));
    if (m_DataStorage) {
        m_DataStorage->CameraAngle = 5;
        m_DataStorage->CameraDistance = 5;
    }
    if (MatchPresenter* show = Presenter()) show->CameraSettingsChanged();

    // The ball, kit and player numbers are used directly as indexes, so they must lie within the
    // lists in m_Contents, with four players chosen for each side.
    const auto& ball = m_Contents->m_Balls[m_GameplayData->m_BallNum];
    // The ball is held kinematic from the start, so it does not fall or roll during the intro.
    if (auto* b = world().Instantiate(ball->m_BallPrefab, kKickOffSpot))
        if (auto* rb = b->GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
    if (auto* lp = world().Instantiate(LandPointPrefab, {0, -20, 0})) LandPoint = &lp->transform();

    if (Court* court = Court::MainCourt.get()) {
        Goal1 = court->GoalTrigger1;
        Goal2 = court->GoalTrigger2;
    }
    // Both sides come from one prefab; the name and the settings below tell them apart.
    auto makeSide = [&](const char* name) -> TeamControl* {
        engine::GameObject* obj = world().Instantiate(TeamPrefab1);
        if (!obj) return nullptr;
        obj->name = name;
        return obj->GetComponent<TeamControl>();
    };
    Team1 = makeSide("Team1");
    Team2 = makeSide("Team2");
    Team1->ControlType = ControlTypes::Player;
    PlayerTeam = Team1;
    Team1->InputType = m_IsAndroid ? ControlInputTypes::Touch : ControlInputTypes::Keyboard;
    // Two players on one machine (never on a phone): side 2 is played by a person too.
    if (m_IsAndroid) m_GameplayData->m_TwoPlayers = false;  // the screens and the pay agree: one player
    const bool twoPlayers = ScriptableObjects::IsTwoPlayerMatch(*m_GameplayData);
    Team2->ControlType = twoPlayers ? ControlTypes::Player : ControlTypes::AI;
    Team2->InputType = twoPlayers ? ControlInputTypes::Keyboard : ControlInputTypes::None;

    SecondHalf = false;
    StarterTeam = 1;
    Team1->Attack = true;
    Team2->Attack = false;
    // The owning side is the one SetupMatchStart sets up for the kick-off, so side 1 begins.
    OwnerTeam = Team1;
    Team1->OtherTeam = Team2;
    Team2->OtherTeam = Team1;

    Team1->m_KitData = m_Contents->m_Kits[(*m_GameplayData->m_MatchTeams)[0]].get();
    Team2->m_KitData = m_Contents->m_Kits[(*m_GameplayData->m_MatchTeams)[1]].get();
    Team1->m_PlayerData.assign(4, nullptr);
    Team2->m_PlayerData.assign(4, nullptr);
    for (int i = 0; i < 4; ++i) {
        Team1->m_PlayerData[i] = m_Contents->m_Players[(*m_GameplayData->m_TeamPlayers_1)[i]].get();
        Team2->m_PlayerData[i] = m_Contents->m_Players[(*m_GameplayData->m_TeamPlayers_2)[i]].get();
    }
    Team1->SetupPlayers(true, -1);
    Team2->SetupPlayers(true, 1);

    MaxScore = m_GameplayData->MatchMaxScore;
    // Minutes become seconds: a 5 minute match starts at 300 and counts down, with half time at
    // 150.
    MatchTime = MatchLimitTime = static_cast<float>(m_GameplayData->MatchMaxTime) * 60.0f;

    ShowScreen("MatchStartMenuUI");
    StartState(GameStates::MatchIntro);
    StartCoroutine(Co_MatchStartSequence());

    m_Stat_TeamPossession = {};
    m_Stat_OutCount = m_Stat_CornerCount = m_Stat_ShotCount = {};
    m_Stat_TackleCount = m_Stat_PassCount = m_Stat_FoulCount = {};
}

// ------------------------------------------------------------ every frame

void GameControl::Update() {
    // The clock, slow motion and the intro keys all stand still while paused.
    if (Pause) return;
    if (SlowMoActive) {
        float scale = world().time.timeScale;
        // Dividing by the scale turns slowed time back into real time, so SlowMoTime counts real
        // seconds: at scale 0.1 a step of 0.002 takes off 0.02. A scale of zero cannot be divided
        // by, hence the unscaled step.
        SlowMoTime -= scale > 0 ? time().deltaTime / scale : time().unscaledDeltaTime;
        if (SlowMoTime <= 0) {
            SlowMoActive = false;
            SlowMoTime = 0;
            world().SetTimeScale(1);
        }
    }
    switch (GameState) {
        case GameStates::Play:
            UpdatePossessions();
            MatchTime -= time().deltaTime;
            if (MatchTime < 0) {
                // Set to zero before the end rule runs, because that rule may put time back on the
                // clock.
                MatchTime = 0;
                ApplyEndRule();
            } else if (!SecondHalf && MatchTime <= MatchLimitTime * 0.5f) {
                // Starts once half of the limit or less is left; SecondHalf keeps the later half
                // from triggering it.
                StartCoroutine(Co_HandleHalfTime());
            }
            break;
        case GameStates::MatchIntro: {
            const auto& in = world().input;
            // The Return key counts only after the level has run for a second, while a touch
            // counts at once.
            if ((time().timeSinceLevelLoad > 1.0f && in.GetKeyDown(engine::KeyCode::Return)) ||
                in.touchCount() > 0)
                EndMatchIntro();
            break;
        }
        default:
            break;
    }
}

// In a league of level 3 or higher a draw gets 20 more seconds, and again each time they run out
// with the scores level. Any other match goes straight to its end.
void GameControl::ApplyEndRule() {
    auto* league = m_Leagues ? m_Leagues->m_Current : nullptr;
    if (league && league->m_Level >= 3) {
        if (Team1->Score == Team2->Score) {
            MatchTime = 20;  // play on until the tie is broken
            return;
        }
        // Side 1 behind falls through to the normal end of a lost match, so
        // that the end screen can pass the score on.
    }
    HandleEnd();
}

void GameControl::LateUpdate() {
    Joystick* stick = Joystick::GeneralJoystick.get();
    if (Pause) {
        if (stick && stick->IsShown()) stick->SetShown(false);
        // Leaving here keeps the goals' BallInGoal flags, so they are looked at in the first frame
        // after the pause.
        return;
    }
    if (GameState == GameStates::Play) {
        // Done here because the footballers have already moved in Update; pushing them apart
        // earlier would let a later move bring them together again.
        SeparateFootballers();
        // A locked goal is ignored until SetupMatchStart unlocks it. Co_HandleGoal gets 1 for
        // Goal1 and 0 for Goal2, and at most one sequence starts in a frame.
        if (Goal1 && !Goal1->GoalLocked && Goal1->BallInGoal)
            StartCoroutine(Co_HandleGoal(1));
        else if (Goal2 && !Goal2->GoalLocked && Goal2->BallInGoal)
            StartCoroutine(Co_HandleGoal(0));
    }
    // Cleared in every state, so that a ball in the net outside Play does not count as a goal when
    // play resumes.
    if (Goal1) Goal1->BallInGoal = false;
    if (Goal2) Goal2->BallInGoal = false;
    UpdateJoystickVisibility();
}

void GameControl::UpdateJoystickVisibility() {
    Joystick* stick = Joystick::GeneralJoystick.get();
    if (!stick) return;
    bool want = false;
    switch (GameState) {
        case GameStates::ReadyToStart:
        case GameStates::Play:
        case GameStates::OutThrow:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
        case GameStates::FoulFreeKick:
            want = true;
            break;
        default:
            break;
    }
    // The stick is told only about a change, not every frame.
    if (stick->IsShown() != want) stick->SetShown(want);
}

void GameControl::UpdatePossessions() {
    Ball* ball = Ball::MainBall.get();
    if (!ball || !ball->Owner) return;
    // Counts frames, not seconds, and only those with an owner, so the figures mean something only
    // as shares: 600 against 400 is 60% for side 1.
    m_Stat_TeamPossession[SideIndex(ball->Owner->PlayerTeam)] += 1;
}

// ------------------------------------------------------------ operations

void GameControl::EndMatchIntro() {
    // Stops the start sequence first, so that none of its remaining steps can run into the match
    // that begins here.
    StopAllCoroutines();
    if (MatchPresenter* show = Presenter()) show->CameraFollowBall(true);
    RemoveScreen("MatchStartMenuUI");
    StartState(GameStates::ReadyToStart);
    SetupMatchStart();
    if (MatchPowers* powers = MatchPowers::m_Main.get()) powers->SpendAtKickOff();
    PlaySound("Vesel1");
    ShowScreen("MatchUI");
}

// Without a presenter the match still runs: screens and sounds are skipped and the caller gets
// null.
engine::GameObject* GameControl::ShowScreen(const std::string& name) {
    MatchPresenter* show = Presenter();
    return show ? show->ShowScreen(name) : nullptr;
}

void GameControl::RemoveScreen(const std::string& name) {
    if (MatchPresenter* show = Presenter()) show->RemoveScreen(name);
}

void GameControl::PlaySound(const std::string& name) {
    if (MatchPresenter* show = Presenter()) show->PlaySound(name);
}

void GameControl::HandleEnd() { StartCoroutine(Co_HandleEnd()); }
void GameControl::HandleFoul() { StartCoroutine(Co_HandleFoul()); }

// Visits side 1 and then side 2. With allPlaces false only the first three places are taken; empty
// places and a missing side are skipped, and the count never runs past the Players list.
void GameControl::ForEachFootballer(bool allPlaces, const std::function<void(Player*)>& fn) {
    for (TeamControl* team : {Team1, Team2}) {
        if (!team) continue;
        int count = allPlaces ? team->PlayerCount : 3;
        for (int i = 0; i < count && i < static_cast<int>(team->Players.size()); ++i)
            if (Player* p = team->Players[i]) fn(p);
    }
}

// Puts the ball at rest at a spot with no owner and stops the jobs of the first three places on
// each side. Attack and OwnerTeam stay, since the set-up methods still need the restarting side.
// An attachment stays too, and Ball::Update would then move the ball back to the player.
void GameControl::ResetBall(Vector3 pos) {
    Ball* ball = Ball::MainBall.get();
    if (!ball) return;
    if (ball->m_RigidBody) {
        ball->m_RigidBody->SetVelocity({});
        ball->m_RigidBody->SetAngularVelocity({});
    }
    ball->transform().SetPosition(pos);
    ball->Owner = nullptr;
    ForEachFootballer(false, [](Player* p) {
        p->OwnBall = false;
        if (p->AIControl) p->AIControl->StartJob(Jobs::None, 0);
    });
}

void GameControl::CancelPendingKicks() {
    ForEachFootballer(true, [](Player* p) {
        if (p->AIControl) p->AIControl->CancelJobs();
        // The delayed shot and pass are kept apart from the command array, so clearing the array
        // alone would let them go off later.
        p->Commandes.fill(false);
        p->Command_DelayedShot = false;
        p->Command_DelayedPass = false;
    });
}

// Leaves the collider enabled whatever it was before.
void GameControl::ResetCollider() {
    Ball* ball = Ball::MainBall.get();
    if (engine::Collider* col = ball ? ball->collider() : nullptr) {
        col->SetEnabled(false);
        col->SetEnabled(true);
    }
}

// Takes the ball from everyone, the places beyond the first three included, and leaves neither
// side attacking. The footballers and sides are reset even when there is no ball. OwnerTeam keeps
// the last side that had it.
void GameControl::ReleaseBall() {
    ForEachFootballer(true, [](Player* p) {
        p->OwnBall = false;
        if (p->AIControl) p->AIControl->StartJob(Jobs::None, 0);
    });
    if (Team1) Team1->Attack = false;
    if (Team2) Team2->Attack = false;
    Ball* ball = Ball::MainBall.get();
    if (!ball) return;
    ball->Owner = nullptr;
    ResetCollider();
    // Ends the kinematic hold, after which physics moves the ball.
    ball->Dettach();
}

// Sets all the records of ownership together, but does not attach the ball or clear OwnBall on an
// earlier owner; ReleaseBall does the clearing.
void GameControl::GiveBallToPlayer(Player* player) {
    Ball* ball = Ball::MainBall.get();
    if (!ball || !player) return;
    ball->Owner = player;
    ball->LastPlayer = player;
    player->OwnBall = true;
    OwnerTeam = player->PlayerTeam;
    if (OwnerTeam) {
        OwnerTeam->Attack = true;
        if (OwnerTeam->OtherTeam) OwnerTeam->OtherTeam->Attack = false;
    }
    ResetCollider();
    engine::Collider* ballCol = ball->collider();
    engine::Collider* playerCol = player->gameObject().GetComponent<engine::Collider>();
    // Keeps the new owner's own body from bumping the ball, which would otherwise count as a
    // collision and lift it.
    if (ballCol && playerCol) world().physics->IgnoreCollision(ballCol, playerCol);
    // A free ball keeps 30% of its speed, so 10 becomes 3; a kinematic one is left alone.
    if (ball->m_RigidBody && !ball->m_RigidBody->isKinematic())
        ball->m_RigidBody->SetVelocity(ball->m_RigidBody->velocity() * 0.3f);
}

void GameControl::SetupMatchStart() {
    // The ball is placed first because the camera call below reads its position.
    ResetBall(kKickOffSpot);
    if (MatchPresenter* show = Presenter())
        show->CameraToKickOff(Ball::MainBall ? Ball::MainBall->transform().position() : kKickOffSpot);
    if (OwnerTeam) {
        OwnerTeam->SetupForMatchStart(true);
        if (OwnerTeam->OtherTeam) OwnerTeam->OtherTeam->SetupForMatchStart(false);
    }
    // Unlocks the goals as well as clearing their flags; the free kick set-up clears only the
    // flags, so a lock survives it.
    for (Goal* g : {Goal1, Goal2})
        if (g) g->BallInGoal = g->GoalLocked = false;
}

// FreeKickPosition and OwnerTeam must be set before the call: one gives the spot, the other the
// side that takes the kick.
void GameControl::SetupFoulFreeKick() {
    ResetBall(FreeKickPosition);
    if (OwnerTeam) {
        OwnerTeam->SetupForFreeKick(true);
        if (OwnerTeam->OtherTeam) OwnerTeam->OtherTeam->SetupForFreeKick(false);
    }
    for (Goal* g : {Goal1, Goal2})
        if (g) g->BallInGoal = false;
}

// Two stops work together: the flag makes Update and LateUpdate return early, and the zero scale
// halts whatever runs on scaled time.
void GameControl::PauseGame() {
    RemoveScreen("MatchUI");
    Pause = true;
    world().SetTimeScale(0);
    ShowScreen("PauseMenuUI");
}

void GameControl::ResumeGame() {
    ShowScreen("MatchUI");
    Pause = false;
    world().SetTimeScale(1);
}

void GameControl::StartSlowMo(float t) {
    SlowMoActive = true;
    // Overlapping requests do not add up; the longer one wins. With 2 seconds left, asking for 1
    // keeps 2 and asking for 3 gives 3.
    if (SlowMoTime < t) SlowMoTime = t;
    world().SetTimeScale(0.1f);
}

void GameControl::RestartLevel() {
    Invoke([this] { LoadLevelDelayed(); }, 1.0f);
}

void GameControl::LoadLevelDelayed() { world().LoadScene(world().activeSceneName()); }

bool GameControl::IsBallInsideTheField() const {
    Ball* ball = Ball::MainBall.get();
    Court* court = Court::MainCourt.get();
    if (!ball || !court) return false;
    Vector3 p = ball->transform().position();
    // Only the ground position counts, so a ball high above the pitch is inside. The rectangle's
    // second axis is the world's z.
    return court->FieldBorder.Contains({p.x, p.z});
}

}  // namespace Gameplay
