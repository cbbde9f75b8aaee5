// The brain's frame, its job bookkeeping and the helpers its jobs share.
#include "teams/AIPlayerControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/GameControl.h"

using engine::Vector3;

namespace Gameplay {

void AIPlayerControl::UpdateController() {
    Player* self = Self();
    // A switched-off brain leaves its footballer standing (tests of the
    // footballer's own rules switch the brains off).
    if (!self || !enabled()) return;
    if (m_KeepSprinting) self->SetCommand(PlayerCommandes::Sprint);
    SelectJobs();
    if (LevelRulesApply()) ApplyLevelRules();
    UpdateJobs();
}

void AIPlayerControl::StartJob(Jobs job, float delay) {
    Job = job;
    JobStartTime = Now();
    JobDelay = delay;
    if (job == Jobs::Idle || job == Jobs::WaitForPass || job == Jobs::WaitForBall) {
        Player* owner = Self();
        if (owner && owner->m_PlayerMovement) owner->m_PlayerMovement->CancelMovement();
    }
}

void AIPlayerControl::CancelJobs() {
    StopAllCoroutines();
    m_KeepSprinting = false;
    StartJob(Jobs::None, 0);
}

bool AIPlayerControl::JobEndTime() const { return Now() > JobStartTime + JobDelay; }

bool AIPlayerControl::JobWaitedFor(float t) const { return Now() - JobStartTime >= t; }

// ------------------------------------------------------------ helpers

float AIPlayerControl::Now() const { return time().time; }

Vector3 AIPlayerControl::Position() const { return Self() ? Self()->transform().position() : Vector3{}; }

Ball* AIPlayerControl::TheBall() { return Ball::MainBall.get(); }

GameControl* AIPlayerControl::Match() { return GameControl::m_Main.get(); }

Vector3 AIPlayerControl::BallPosition() const {
    Ball* ball = TheBall();
    return ball ? ball->transform().position() : Position();
}

bool AIPlayerControl::InPlay() const {
    GameControl* gc = Match();
    return gc && gc->GameState == GameStates::Play;
}

void AIPlayerControl::BackToChoice() {
    if (InPlay()) StartJob(Jobs::None, 1);
}

void AIPlayerControl::Face(Vector3 point) const {
    Player* self = Self();
    if (!self || self->InRotationBlockingState()) return;
    const Vector3 p = self->transform().position();
    self->RotateTowardDirection({point.x - p.x, 0, point.z - p.z});
}

void AIPlayerControl::SteerTo(Vector3 target, float radius) const {
    if (Player* self = Self(); self && self->m_PlayerMovement)
        self->m_PlayerMovement->SetMovement(target, radius);
}

bool AIPlayerControl::InRange() const {
    Player* self = Self();
    return self && self->m_PlayerMovement && self->m_PlayerMovement->m_IsInTargetRange;
}

bool AIPlayerControl::Arrived() const {
    Player* self = Self();
    const PlayerMovement* m = self ? self->m_PlayerMovement : nullptr;
    // SetMovement re-arms the steering without touching the range flag, so a
    // flag still set from an earlier target counts only once the steering
    // itself has stopped at the new one.
    return m && m->m_IsInTargetRange && !m->m_AutoMoveToTarget;
}

void AIPlayerControl::SetMatchPlay() const {
    GameControl* gc = Match();
    if (!gc) return;
    // As the kick itself does: only a restart ends with it. A routine that is
    // still running when a goal, half time or the end comes must not restart
    // the clock.
    switch (gc->GameState) {
        case GameStates::ReadyToStart:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
        case GameStates::FreeKick:
        case GameStates::FoulFreeKick:
            gc->StartState(GameStates::Play);
            break;
        default:
            break;
    }
}

}  // namespace Gameplay
