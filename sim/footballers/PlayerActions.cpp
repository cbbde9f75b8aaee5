// A footballer's states and its timed actions: stop, shot, pass, cross,
// header, flip shot, tackle and fall.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/FootballerTuning.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "footballers/anim/AnimNames.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;
using engine::WaitForSeconds;

namespace Gameplay {

void Player::PlayAnimation(const std::string& state) {
    if (m_Animator) m_Animator->Play(state);
}

void Player::FireTrigger(const std::string& trigger) {
    if (m_Animator) m_Animator->SetTrigger(trigger);
}

// Records the new state and restarts its clock, which StateWaitedFor measures from, then starts
// the animation that belongs to the state. States that fall to default, such as Shoot and Fall,
// get no animation here: the coroutine that enters them plays its own right after this call.
void Player::StartState(PlayerStates state) {
    PlayerState = state;
    StateStartTime = time().time;
    switch (state) {
        case PlayerStates::FreeWalk:
            PlayAnimation(AnimState::kStandRun);
            break;
        case PlayerStates::Tackle:
            PlayAnimation(AnimState::kTackle);
            break;
        case PlayerStates::GKDiveLeft:
            FireTrigger(AnimTrigger::kDiveLeft);
            break;
        case PlayerStates::GKDiveRight:
            FireTrigger(AnimTrigger::kDiveRight);
            break;
        case PlayerStates::Celebrate:
            PlayAnimation(AnimState::kHappy);
            break;
        case PlayerStates::Sad:
            PlayAnimation(AnimState::kSad);
            break;
        case PlayerStates::Warm1:
            FireTrigger(AnimTrigger::kWarmup);
            break;
        default:
            break;
    }
}

void Player::Fall() { StartCoroutine(Co_Fall()); }

void Player::ResetPlayersJob() {
    if (!PlayerTeam) return;
    auto reset = [](TeamControl* team, int i) {
        // The loop below counts to this team's PlayerCount for both teams, so each index is
        // checked against the size of the list it is used on.
        if (!team || i >= static_cast<int>(team->Players.size())) return;
        if (Player* p = team->Players[i]; p && p->AIControl) p->AIControl->StartJob(Jobs::WaitForBall, 0);
    };
    for (int i = 0; i < PlayerTeam->PlayerCount; ++i) {
        reset(PlayerTeam, i);
        reset(PlayerTeam->OtherTeam, i);
    }
}

void Player::ResetAnimations() { FireTrigger(AnimTrigger::kReset); }

// True from the very moment the time is reached: a state started at 10 s answers true for t = 2
// from 12 s on.
bool Player::StateWaitedFor(float t) const { return time().time >= StateStartTime + t; }

void Player::HoldStill() {
    Commandes.fill(false);
    // Queued kicks are dropped here whatever their age, whereas ResetCommands lets a recent one
    // live on.
    Command_DelayedShot = Command_DelayedPass = false;
    m_Action_FlipShot = false;
    MoveDirection = {};
    if (m_PlayerMovement) m_PlayerMovement->CancelMovement();
}

void Player::ResetCommands() {
    Commandes.fill(false);
    float now = time().time;
    // A shot or pass asked for too early stays queued for this many seconds after its own time
    // stamp, so it can still be carried out once the ball is there; the plain commands are cleared
    // at each call.
    const float kept = Tuning().kick.queuedSeconds;
    if (now > Command_DelayedShotTime + kept) Command_DelayedShot = false;
    if (now > Command_DelayedPassTime + kept) Command_DelayedPass = false;
}

engine::Routine Player::Co_Stop() {
    m_PlayerPhysics->m_DisablePhysics = true;
    m_PlayerPhysics->m_Velocity = {};
    PlayAnimation(AnimState::kStop);
    m_Stopping = true;
    // Cleared before the wait, or a cut left from an earlier stop would end this one at once.
    m_StopCut = false;
    // The user's next key ends the stop at once (MovementStep): no dead time
    // after a pass comes in.
    const float end = time().time + Tuning().run.stopSeconds;
    while (time().time < end && !m_StopCut) co_await engine::NextFrame{};
    m_Stopping = false;
    // A cut stop returns before the lines below, so this coroutine then neither enters FreeWalk
    // nor turns the physics back on.
    if (m_StopCut) co_return;
    StartState(PlayerStates::FreeWalk);
    m_PlayerPhysics->m_DisablePhysics = false;
}

// Does not set ShotType, unlike the pass, cross and header: KickBall uses the type already chosen,
// which tells a power shot from a plain one. The ball leaves after 0.2 s and the footballer is
// free after 0.4 s. The shot is counted at the start, even if the ball is lost before the kick.
engine::Routine Player::Co_Shot() {
    if (GameControl* gc = GameControl::m_Main.get()) gc->m_Stat_ShotCount[SideIndex()] += 1;
    StartState(PlayerStates::Shoot);
    PlayAnimation(AnimState::kShoot);
    co_await WaitForSeconds{0.2f};
    KickBall();
    co_await WaitForSeconds{0.2f};
    StartState(PlayerStates::FreeWalk);
}

engine::Routine Player::Co_Pass() {
    if (GameControl* gc = GameControl::m_Main.get()) gc->m_Stat_PassCount[SideIndex()] += 1;
    StartState(PlayerStates::Shoot);
    // Set before the wait because KickBall reads it when the foot meets the ball, and resets it to
    // None after the kick.
    ShotType = ShotTypes::Pass;
    PlayAnimation(AnimState::kShoot);
    co_await WaitForSeconds{0.2f};
    KickBall();
    co_await WaitForSeconds{0.2f};
    StartState(PlayerStates::FreeWalk);
}

// Timed like a pass, but the type makes KickBall compute a flight that lands on TargetPlayer;
// without a target it becomes a loose kick along the facing.
engine::Routine Player::Co_Cross() {
    StartState(PlayerStates::Shoot);
    ShotType = ShotTypes::Cross;
    PlayAnimation(AnimState::kShoot);
    co_await WaitForSeconds{0.2f};
    KickBall();
    co_await WaitForSeconds{0.2f};
    StartState(PlayerStates::FreeWalk);
}

engine::Routine Player::Co_Header() {
    StartState(PlayerStates::Shoot);
    // A header leaves as a pass, so KickBall gives it pass speed and lead; only the trigger and
    // the longer waits, 0.5 s on each side of the contact, differ.
    ShotType = ShotTypes::Pass;
    FireTrigger(AnimTrigger::kHeader);
    co_await WaitForSeconds{0.5f};
    KickBall();
    co_await WaitForSeconds{0.5f};
    StartState(PlayerStates::FreeWalk);
}

engine::Routine Player::Co_FlipShot() {
    // Holds the footballer in place for the whole 1.8 s of the move; the matching unlock comes
    // after the second wait.
    LockMovementAndRotation();
    StartState(PlayerStates::Shoot);
    ShotType = ShotTypes::Shot;
    FireTrigger(AnimTrigger::kFlip);
    if (PlayerTeam && PlayerTeam->OtherTeam) {
        Vector3 g = PlayerTeam->OtherTeam->GoalCenter, p = transform().position();
        // Aims at the centre of the opponents' goal along the ground. KickBall replaces this with
        // its own ShotTarget when ControlType is Player, so it decides the shot only for the other
        // control types.
        ShotDirection = {g.x - p.x, 0, g.z - p.z};
    }
    co_await WaitForSeconds{0.8f};
    KickBall();
    co_await WaitForSeconds{1.0f};
    UnlockMovementAndRotation();
    StartState(PlayerStates::FreeWalk);
}

engine::Routine Player::Co_Tackle() {
    StartState(PlayerStates::Tackle);
    if (GameControl* gc = GameControl::m_Main.get()) gc->m_Stat_TackleCount[SideIndex()] += 1;
    CanTackle = false;
    Vector3 slide = MoveDirection;
    // Without a movement direction the slide goes towards the ball.
    if (slide.magnitude() < 0.1f) {
        Vector3 b = Ball::MainBall ? Ball::MainBall->transform().position() : transform().position();
        Vector3 p = transform().position();
        slide = {b.x - p.x, 0, b.z - p.z};
    }
    slide = Vector3{slide.x, 0, slide.z}.normalized();
    // Skipped while another static movement runs, since both would write the position each frame.
    // The last argument is false, so the movement leaves its lock on when it ends, and the unlock
    // after the wait below releases it.
    if (m_PlayerMovement && !m_PlayerMovement->m_OnStaticMovement)
        m_PlayerMovement->StartCoroutine(m_PlayerMovement->Co_StaticMovement(
            slide * Tuning().tackle.slideDistance, Tuning().tackle.slideSeconds, false));
    co_await WaitForSeconds{Tuning().tackle.tackleSeconds};
    UnlockMovementAndRotation();
    CanTackle = true;
    StartState(PlayerStates::FreeWalk);
    FireTrigger(AnimTrigger::kEndState);
}

engine::Routine Player::Co_Fall() {
    StartState(PlayerStates::Fall);
    PlayAnimation(AnimState::kFall);
    if (m_Sound_Fall)
        if (auto* source = gameObject().GetComponent<engine::AudioSource>())
            source->PlayOneShot(m_Sound_Fall);
    // Locked here as well as in Co_StaticMovement, because that one is not started when a static
    // movement is already running.
    LockMovementAndRotation();
    CanTackle = false;
    if (m_PlayerMovement && !m_PlayerMovement->m_OnStaticMovement)
        m_PlayerMovement->StartCoroutine(m_PlayerMovement->Co_StaticMovement(
            transform().forward() * Tuning().tackle.fallDistance, Tuning().tackle.fallSeconds, false));
    // The footballer stays locked and unable to tackle for the whole floor time, however short the
    // slide itself is.
    co_await WaitForSeconds{Tuning().tackle.floorSeconds};
    UnlockMovementAndRotation();
    CanTackle = true;
    StartState(PlayerStates::FreeWalk);
    if (m_Animator) m_Animator->CrossFade(AnimState::kStandRun, 0.2f);
}

}  // namespace Gameplay
