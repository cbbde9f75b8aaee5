// The goalkeeper's start and frame: the catch, holding the ball in the hands,
// the tackle, and movement without sprint or pitch clamp.
#include "footballers/GKPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "footballers/FootballerTuning.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "footballers/anim/AnimNames.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/AIGKController.h"
#include "teams/Difficulty.h"

using engine::Vector3;

namespace Gameplay {

AIPlayerControl* GKPlayer::AddBrain() { return gameObject().AddComponent<AIGKController>(); }

void GKPlayer::Start() {
    const bool flipShot = m_Action_FlipShot;  // the keeper's start leaves it as it is
    Player::Start();
    m_Action_FlipShot = flipShot;
}

// What UpdateController writes is used by the ball handling and the movement and then wiped, so
// the order of the steps matters. With ControlType None even the wiping is skipped.
void GKPlayer::Update() {
    if (ControlType == ControlTypes::None) return;
    if (m_SpeedFactor > 0)
        UpdateController();
    else
        HoldStill();
    Ball* ball = Ball::MainBall.get();
    if (OwnBall && ball && ball->Owner == this)
        HoldBall();
    else
        WithoutBall();
    KeeperMovement();
    UpdateStates();
    MoveDirection = {};
    ResetCommands();
}

void GKPlayer::LateUpdate() { PlaceMarkers(); }

void GKPlayer::HoldBall() {
    Ball* ball = Ball::MainBall.get();
    // Stamped each frame of ownership, so the wait before the next catch counts from the last of
    // them: owned until 10 s with CatchBallDelay 2, the keeper can catch again after 12 s.
    LoseBallTime = time().time;
    if (!m_BallInHand) return;
    if (ball->m_RigidBody) ball->m_RigidBody->SetKinematic(true);
    ball->transform().SetPosition(BallBonePosition());
    // The user's keeper may not keep the ball for ever: it lets it go by itself.
    GameControl* gc = GameControl::m_Main.get();
    // Outside FreeWalk the command starts nothing this frame, but the condition still holds in the
    // next one, so the pass begins once the keeper walks freely again.
    if (ControlType == ControlTypes::Player && gc && gc->GameState == GameStates::Play &&
        time().time - m_CaughtAt >= Feel().keeperHoldSeconds)
        SetCommand(PlayerCommandes::Pass);
    // Every release of a held ball is a pass-type kick.
    if (PlayerState == PlayerStates::FreeWalk &&
        (Command(PlayerCommandes::Pass) || Command(PlayerCommandes::Shoot) ||
         Command(PlayerCommandes::Cross) || Command_DelayedPass))
        StartCoroutine(Co_Pass());
}

// CanCatch uses the ball without a null test and relies on the one made here.
void GKPlayer::WithoutBall() {
    GameControl* gc = GameControl::m_Main.get();
    Ball* ball = Ball::MainBall.get();
    if (!gc || !ball || gc->GameState != GameStates::Play) return;
    ResolveTackle(*gc, *ball, true);
    if (CanCatch()) Catch();
}

bool GKPlayer::CanCatch() const {
    Ball* ball = Ball::MainBall.get();
    if (ball->Owner || ball->Lock || !(time().time > LoseBallTime + CatchBallDelay)) return false;
    // The reach is a sphere round the chest: a ball level with the keeper's position is already 1
    // below it, which leaves sqrt(1.3 x 1.3 - 1), about 0.83, to the side.
    const Vector3 chest = transform().position() + Vector3{0, kChestHeight, 0};
    if (Distance(ball->transform().position(), chest) > kCatchReach || ball->Velocity > kCatchSpeed)
        return false;
    return PlayerState == PlayerStates::FreeWalk || PlayerState == PlayerStates::GKDiveLeft ||
           PlayerState == PlayerStates::GKDiveRight;
}

// HoldBall puts the ball in the hands from the next frame on; m_CaughtAt starts the holding time
// it checks.
void GKPlayer::Catch() {
    m_Action_FlipShot = false;
    TakeBall();
    m_BallInHand = true;
    m_CaughtAt = time().time;
    if (m_Animator) m_Animator->CrossFade(AnimState::kBallInHand, 0.1f);
}

void GKPlayer::KeeperMovement() {
    const RunTuning& run = Tuning().run;
    // A factor of 0.5 halves the top speed but not the acceleration. The run blend below still
    // divides by the full keeperSpeed, so it then reaches about 0.5.
    m_PlayerPhysics->m_MaxSpeed = run.keeperSpeed * m_SpeedFactor;  // no sprint
    m_PlayerPhysics->m_RunSpeed = run.keeperAcceleration;
    // The steering alone moves the keeper.
    const Vector3 steer = m_PlayerMovement ? m_PlayerMovement->MoveDirection : Vector3{};
    MoveDirection = steer.magnitude() > 1e-5f ? steer.normalized() : Vector3{};
    if (!m_MovementLocked) {
        m_PlayerPhysics->m_MoveInput = MoveDirection;
        if (m_Animator)
            m_Animator->SetFloat(AnimParam::kRunBlend,
                                 m_PlayerPhysics->m_Velocity.magnitude() / run.keeperSpeed);
    }
}

void GKPlayer::UpdateStates() {
    if (PlayerState == PlayerStates::FreeWalk && MoveDirection.magnitude() > 0.1f)
        RotateTowardDirection(MoveDirection);
}

// ------------------------------------------------------------ dive

void GKPlayer::GKDive(Vector3 delta) { StartCoroutine(Co_GKDive(delta)); }

// GKDive has turned the keeper to the ball by the time it returns, so the facing read here is the
// one that picked the clip, and the state gets the same side.
void GKPlayer::DiveForBall(Vector3 delta) {
    GKDive(delta);
    const Vector3 f = transform().forward();
    // As the clip: the trigger is fired already, so the state is set without StartState.
    PlayerState = f.z * delta.x - f.x * delta.z >= 0 ? PlayerStates::GKDiveRight : PlayerStates::GKDiveLeft;
    StateStartTime = time().time;
}

engine::Routine GKPlayer::Co_GKDive(Vector3 delta) {
    if (Ball* ball = Ball::MainBall.get()) LookAtTarget(ball->transform().position());
    // Facing (0, 0, 1) with delta (2, 0, 0) gives 1 x 2 - 0 x 0 = 2, a dive to the right; delta
    // (-2, 0, 0) gives -2, to the left. Exactly 0 counts as right.
    const Vector3 f = transform().forward();
    // The side of the facing the displacement lies on picks the clip.
    FireTrigger(f.z * delta.x - f.x * delta.z >= 0 ? AnimTrigger::kDiveRight : AnimTrigger::kDiveLeft);
    CanTackle = false;
    co_await engine::WaitForSeconds{0.2f};
    // Started on the movement component and not awaited, so the dive's own timing runs on beside
    // it. If a static movement is already under way, this one is skipped.
    if (m_PlayerMovement && !m_PlayerMovement->m_OnStaticMovement)
        m_PlayerMovement->StartCoroutine(m_PlayerMovement->Co_StaticMovement(delta, 0.4f, false));
    co_await engine::WaitForSeconds{1.0f};
    CanTackle = true;
    StartState(PlayerStates::FreeWalk);
    FireTrigger(AnimTrigger::kEndState);
    if (m_PlayerPhysics) m_PlayerPhysics->m_DisablePhysics = false;
    UnlockMovementAndRotation();
}

}  // namespace Gameplay
