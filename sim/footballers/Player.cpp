// The footballer's creation, start and frame: controller, ball handling,
// movement step and state update.
#include "footballers/Player.h"

#include "data/Contents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/text/TextMesh.h"
#include "footballers/FootballerTuning.h"
#include "footballers/PlayerDirectionArrow.h"
#include "footballers/PlayerMovement.h"
#include "footballers/PlayerPhysics.h"
#include "footballers/anim/AnimNames.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/AIPlayerControl.h"
#include "teams/InputControl.h"
#include "teams/Jobs.h"
#include "teams/PlayerController.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

// MovementStep uses m_PlayerPhysics without a test, so the object needs a PlayerPhysics component.
// An animator assigned beforehand is kept.
void Player::Awake() {
    m_PlayerPhysics = gameObject().GetComponent<PlayerPhysics>();
    m_PlayerMovement = gameObject().GetComponent<PlayerMovement>();
    if (!m_Animator) m_Animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

Vector3 Player::BallBonePosition() const {
    if (!BallBone) return transform().position();
    // Without a window the animator poses its bones only when asked.
    if (m_Animator) m_Animator->Settle();
    return BallBone->position();
}

AIPlayerControl* Player::AddBrain() { return gameObject().AddComponent<AIPlayerControl>(); }

void Player::Start() {
    AIControl = AddBrain();
    AIControl->Owner = AIControl->m_Player = this;
    inputControl = InputControl::m_Current.get();
    m_PlayerControl = gameObject().AddComponent<PlayerController>();
    m_PlayerControl->m_Player = this;

    if (m_Contents) {
        PlayerIndicator = world().Instantiate(m_Contents->PlayerIndPrefab);
        TargetPlayerIndicator = world().Instantiate(m_Contents->PlayerTargetIndPrefab);
        if (engine::GameObject* arrow = world().Instantiate(m_Contents->PlayerIndArrowPrefab))
            PlayerIndicatorArrow = arrow->GetComponent<PlayerDirectionArrow>();
    }
    if (PlayerIndicator) PlayerIndicator->SetActive(false);
    if (PlayerIndicatorArrow) PlayerIndicatorArrow->gameObject().SetActive(false);

    ControlType = ControlTypes::AI;
    StartState(PlayerStates::FreeWalk);
    m_Action_FlipShot = false;
}

// The controller writes commands first, the ball handling acts on them and may add some, the
// movement comes after it, and the reset closes the frame. With ControlType None just the label is
// refreshed.
void Player::Update() {
    if (ControlType != ControlTypes::None) {
        if (m_SpeedFactor > 0)
            UpdateController();
        else
            HoldStill();
        // Capped after the controller has had its turn and before a kick can start, which keeps
        // the charge within the 0 to 1 that the speed formulas expect.
        if (ShotChargePower > 1) ShotChargePower = 1;
        Ball* ball = Ball::MainBall.get();
        if (OwnBall && ball && ball->Owner == this)
            HoldingBall();
        else
            NotHoldingBall();
        MovementStep();
        ResetCommands();
    }
    UpdateDebugLabel();
}

// The clamp comes after every move of the frame (the body's, a static
// movement's), so that the footballer ends each frame inside the pitch.
void Player::LateUpdate() {
    ClampPosition();
    PlaceMarkers();
}

void Player::UpdateController() {
    switch (ControlType) {
        case ControlTypes::AI:
            UpdateMarkersVisibility();
            if (AIControl) AIControl->UpdateController();
            break;
        // The target and the aim are worked out after the input, so they follow this frame's keys
        // and not the last frame's.
        case ControlTypes::Player:
            UpdateMarkersVisibility();
            if (m_PlayerControl) m_PlayerControl->UpdateControl();
            FindTargetPlayer();
            UpdateAim();
            break;
        case ControlTypes::None:
            break;
    }
}

// One kick at most starts per frame: from the hands a pass, from the feet a shot before a pass
// before a cross.
void Player::HoldingBall() {
    Ball* ball = Ball::MainBall.get();
    LoseBallTime = time().time;
    if (m_BallInHand && ball) {
        if (ball->m_RigidBody) ball->m_RigidBody->SetKinematic(true);
        ball->transform().SetPosition(BallBonePosition());
        // A keeper that carries the ball out of its area puts it down at its feet.
        if (PlayerRole == PlayerRoles::GoalKeeper && PlayerTeam &&
            Distance(transform().position(), PlayerTeam->GoalCenter) > 16) {
            StartState(PlayerStates::FreeWalk);
            ball->Attach(this, true, false);
            // From here on the ball counts as one at the feet, so the choice below can start a
            // shot or a cross in this same frame.
            m_BallInHand = false;
            PlayAnimation(AnimState::kStandRun);
        }
    }
    if (PlayerState != PlayerStates::FreeWalk) return;
    if (m_BallInHand) {
        if (PassWanted()) StartCoroutine(Co_Pass());
    } else if (ShootWanted()) {
        StartCoroutine(Co_Shot());
    } else if (PassWanted()) {
        StartCoroutine(Co_Pass());
    } else if (Command(PlayerCommandes::Cross)) {
        StartCoroutine(Co_Cross());
    }
}

void Player::NotHoldingBall() {
    GameControl* gc = GameControl::m_Main.get();
    Ball* ball = Ball::MainBall.get();
    if (!gc || !ball || gc->GameState != GameStates::Play) return;
    const float now = time().time;

    if (Command(PlayerCommandes::Press)) {
        // Pressing outranks the move to HeaderPosition. The sprint command set next reaches
        // MovementStep in this same frame and uses up breath like any other sprint.
        m_PlayerMovement->SetMovement(ball->transform().position(), 1);
        SetCommand(PlayerCommandes::Sprint);
    } else if (m_Action_FlipShot) {
        m_PlayerMovement->SetMovement(ball->HeaderPosition, 1);
    }
    ResolveTackle(*gc, *ball, false);

    // The delay also stops a kicker from taking back at once the ball it has just kicked.
    if (ball->Owner || ball->Lock || !(now > LoseBallTime + CatchBallDelay)) return;
    // Position 1 has a speed limit and needs a state free to take the ball; position 2 has neither
    // test and goes straight on to a flip shot or a header when one is asked for.
    switch (BallToPlayerPosition()) {
        case 1:
            if (ball->Velocity <= Tuning().tackle.pickUpSpeed &&
                (PlayerState == PlayerStates::FreeWalk || PlayerState == PlayerStates::GKDiveLeft ||
                 PlayerState == PlayerStates::GKDiveRight)) {
                m_Action_FlipShot = false;
                TakeBall();
            }
            break;
        case 2:
            TakeBall();
            if (m_Action_FlipShot) {
                m_Action_FlipShot = false;
                StartCoroutine(Co_FlipShot());
            } else if (PassWanted()) {
                StartCoroutine(Co_Header());
            }
            break;
        default:
            break;
    }
}

// Judged anew each frame of the tackle: while the ball is out of reach the brain is sent to wait
// for it, yet the slide may still win it a frame later. A ball within reach that is free or owned
// by a team-mate is left as it is.
void Player::ResolveTackle(GameControl& gc, Ball& ball, bool byKeeper) {
    const bool tackling =
        PlayerState == PlayerStates::Tackle || (byKeeper && PlayerState == PlayerStates::GKTackle);
    if (tackling) {
        const TackleTuning& tackle = Tuning().tackle;
        if (Distance(BallBonePosition(), ball.transform().position()) <= tackle.reach) {
            Player* owner = ball.Owner.get();
            if (owner && owner->PlayerTeam != PlayerTeam &&
                (byKeeper || owner->PlayerRole != PlayerRoles::GoalKeeper)) {
                owner->Fall();
                if (owner->AIControl) owner->AIControl->StartJob(Jobs::WaitForBall, 1);
                ball.LastPlayer = this;
                // Released before it gets its velocity, for TakeBall made the body kinematic and a
                // kinematic body does not fly by its velocity. Facing (0, 0, 1) with knockSpeed 8
                // and knockLift 3, the ball leaves at (0, 3, 8).
                gc.ReleaseBall();
                if (ball.m_RigidBody)
                    ball.m_RigidBody->SetVelocity(transform().forward() * tackle.knockSpeed +
                                                  Vector3{0, tackle.knockLift, 0});
            }
        } else if (AIControl) {
            AIControl->StartJob(Jobs::WaitForBall, 1);
        }
    } else if (PlayerState == PlayerStates::FreeWalk && CanTackle &&
               time().time > LoseBallTime + CatchBallDelay && Command(PlayerCommandes::Tackle)) {
        StartCoroutine(Co_Tackle());
    }
}

// Whether the ball may be taken is the caller's decision. Ownership is settled first, then control
// on both sides: the other side's goes to its closest footballer, this side's to the new owner.
void Player::TakeBall() {
    GameControl* gc = GameControl::m_Main.get();
    Ball* ball = Ball::MainBall.get();
    if (!gc || !ball) return;
    gc->GiveBallToPlayer(this);
    ResetPlayersJob();
    if (PlayerTeam) {
        if (PlayerTeam->OtherTeam) PlayerTeam->OtherTeam->SetControlForClosestPlayer();
        PlayerTeam->SetControlForPlayer(this);
    }
    ball->AttachPlayer = this;
    ball->AttachEnable = true;
    if (ball->m_RigidBody) ball->m_RigidBody->SetKinematic(true);
}

void Player::MovementStep() {
    const float dt = time().deltaTime;
    const RunTuning& run = Tuning().run;
    // With sprintDrain 0.2 a full breath lasts 5 seconds. Holding sprint on an empty breath
    // neither drains nor recovers, so the top speed does not flicker between the two values.
    if (Command(PlayerCommandes::Sprint) && SprintPower > 0) {
        SprintPower = std::max(SprintPower - run.sprintDrain * dt, 0.0f);
        m_PlayerPhysics->m_MaxSpeed = run.sprintSpeed;
    } else if (Command(PlayerCommandes::Sprint)) {
        m_PlayerPhysics->m_MaxSpeed = run.speed;  // out of breath until sprint is let go
    } else {
        SprintPower = std::min(SprintPower + run.sprintRecovery * dt, 1.0f);
        m_PlayerPhysics->m_MaxSpeed = run.speed;
    }
    m_PlayerPhysics->m_MaxSpeed *= m_SpeedFactor;
    m_PlayerPhysics->m_RunSpeed = run.acceleration;
    // The controller's wish and the steering are added and then brought to length 1: (1, 0, 0) and
    // (0, 0, 1) give about (0.71, 0, 0.71).
    if (m_PlayerMovement) MoveDirection += m_PlayerMovement->MoveDirection;
    // Any wish asks for full speed.
    MoveDirection = MoveDirection.magnitude() > 1e-5f ? MoveDirection.normalized() : Vector3{};
    // The user's keys break off a running stop, the computer's wishes do not. m_StopCut keeps this
    // from being repeated in the next frames, and the body's physics must be on again for the new
    // input to move it.
    if (m_Stopping && !m_StopCut && ControlType == ControlTypes::Player && MoveDirection.magnitude() > 0.1f) {
        m_StopCut = true;
        m_PlayerPhysics->m_DisablePhysics = false;
        PlayAnimation(AnimState::kStandRun);
    }
    if (!m_MovementLocked) {
        m_PlayerPhysics->m_MoveInput = MoveDirection;
        if (m_Animator)
            m_Animator->SetFloat(AnimParam::kRunBlend,
                                 m_PlayerPhysics->m_Velocity.magnitude() / run.sprintSpeed);
    }
    UpdateStates();
    MoveDirection = {};
}

// MoveDirection has length 0 or 1 by now, so 0.1 just tells a wish from none. Without a wish, a
// footballer with the ball goes into the timed stop if still faster than 1; without the ball none
// is started.
void Player::UpdateStates() {
    if (PlayerState != PlayerStates::FreeWalk) return;
    if (MoveDirection.magnitude() > 0.1f) {
        RotateTowardDirection(MoveDirection);
    } else if (OwnBall && m_PlayerPhysics && m_PlayerPhysics->m_Velocity.magnitude() > 1) {
        StartCoroutine(Co_Stop());
    }
}

void Player::UpdateDebugLabel() {
    if (!m_TextMesh) return;
    m_TextMesh->text = AIControl ? JobName(AIControl->Job) : "None";
    // Set anew each frame, so the label does not turn with the footballer.
    m_TextMesh->transform().SetRotation(engine::Quaternion::LookRotation(Vector3::forward()));
}

Vector3 Player::PhysicsVelocity() const { return m_PlayerPhysics ? m_PlayerPhysics->m_Velocity : Vector3{}; }

int Player::SideIndex() const {
    GameControl* gc = GameControl::m_Main.get();
    // Without a match the answer is 0, the same as for side 1.
    return gc ? gc->SideIndex(PlayerTeam) : 0;
}

}  // namespace Gameplay
