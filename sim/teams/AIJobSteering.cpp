// The outfield brain's steering: what each job does every frame.
#include <limits>

#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {

// A loose ball higher than this is chased to where it comes down.
constexpr float kHighBall = 2;
constexpr float kTackleReach = 3;
constexpr float kEngageDistance = 20;

float SignOrPlus(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void AIPlayerControl::UpdateJobs() {
    Player* self = Self();
    Ball* ball = TheBall();
    if (!self || !ball) return;
    const Vector3 b = ball->transform().position();

    switch (Job) {
        case Jobs::WaitForPass: {
            // Run to the point of the ball's path nearest the footballer.
            const Vector3 v = ball->HorVelocity;
            Vector3 p;
            if (engine::Dot(v, v) >= std::numeric_limits<float>::denorm_min()) {
                const Vector3 rel = Position() - Vector3{b.x, 0, b.z};
                p = v * (engine::Dot(rel, v) / engine::Dot(v, v));
            }
            SteerTo({b.x + p.x, p.y, b.z + p.z}, 1);
            if (JobWaitedFor(2)) BackToChoice();
            break;
        }
        case Jobs::WaitForBall:
            Face(b);
            if (JobEndTime()) BackToChoice();
            break;
        case Jobs::HelpAttacker:
            UpdateHelpAttacker();
            break;
        case Jobs::PushForward:
            SteerTo(self->AttackPosition, 1);
            if (InRange()) Face(b);
            // Over when the side loses the ball, and as with helping the
            // carrier, when the ball runs loose: someone must go for it.
            if ((self->PlayerTeam && !self->PlayerTeam->Attack) || !ball->Owner) StartJob(Jobs::None, 2);
            break;
        case Jobs::Attack:
            if (!self->OwnBall)
                StartJob(Jobs::None, 0);
            else if (JobWaitedFor(5))
                SetAttackPlan();
            break;
        case Jobs::WaitToFreeKick:
            StartCoroutine(Co_FreeKick());
            break;
        case Jobs::WaitToStartMatch:
            StartCoroutine(Co_StartMatch());
            break;
        case Jobs::FallBack: {
            SteerTo(self->DefendPosition, 2);
            if (InRange()) Face(b);
            Player* owner = ball->Owner.get();
            if (owner && owner->PlayerRole == PlayerRoles::GoalKeeper && !owner->m_BallInHand)
                StartJob(Jobs::ChaseBallOwner, 2);
            break;
        }
        case Jobs::DefendPosition:
            UpdateDefendPosition();
            break;
        case Jobs::ChaseBall:
            SteerTo(b.y <= kHighBall ? b : ball->LandPosition, 0.5f);
            if (InRange()) Face(b);
            break;
        case Jobs::ChaseBallOwner:
            UpdateChaseBallOwner();
            break;
        case Jobs::RunToInitPosition:
            SteerTo(self->DefendPosition, 1);
            if (InRange()) Face({0, 0, 0});
            break;
        default:
            break;
    }
}

void AIPlayerControl::UpdateHelpAttacker() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    Ball* ball = TheBall();
    if (!team) return;
    const Vector3 b = ball->transform().position();
    Vector3 target = self->AttackPosition;
    // With no carrier to help the job is over in either half, so that the
    // next choice may send the nearest after the loose ball: a ball that ran
    // loose into the own half was otherwise left there while everyone held
    // their places.
    Player* owner = ball->Owner.get();
    if (!owner) {
        StartJob(Jobs::None, 0);
        return;
    }
    if (SignOrPlus(b.x) == team->AttackDirection.x) {
        // In the attacked half: keep level with the carrier, spread as in the formation.
        target.x = owner->transform().position().x +
                   (self->DefendPosition.x - owner->DefendPosition.x) * 0.3f * team->AttackDirection.x;
    }
    SteerTo(target, 1);
    self->LookTarget = b;
    if (InRange()) Face(self->LookTarget);
}

void AIPlayerControl::UpdateDefendPosition() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    Ball* ball = TheBall();
    if (!team) return;
    const Vector3 b = ball->transform().position();
    const float d = Distance(Position(), b);
    const bool nearest = team->ClosestPlayersToBall[0] == self || team->ClosestPlayersToBall[1] == self;
    if (d <= kEngageDistance && nearest) {
        // Only the computer's side tackles by itself.
        if (d <= kTackleReach && team->ControlType == ControlTypes::AI)
            self->SetCommand(PlayerCommandes::Tackle);
        else
            StartJob(Jobs::ChaseBallOwner, 2);
        return;
    }
    SteerTo(self->DefendPosition, 1);
    const float ax = team->AttackDirection.x;
    // A ball nearer the own goal than the place pulls the defender back behind it.
    if (b.x * ax < self->DefendPosition.x * ax && self->m_PlayerMovement)
        self->m_PlayerMovement->MoveTarget.x = b.x - 2 * ax;
    if (InRange()) Face(b);
}

void AIPlayerControl::UpdateChaseBallOwner() {
    if (LevelRulesApply()) {
        LevelChaseBallOwner();
        return;
    }
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    Ball* ball = TheBall();
    Player* owner = ball->Owner.get();
    if (!owner) {
        StartJob(Jobs::None, 2);
        return;
    }
    SteerTo(owner->transform().position(), kTackleReach);
    if (InRange()) {
        if (self->PlayerState == PlayerStates::FreeWalk) Face(ball->LandPosition);
        if (JobWaitedFor(2) && ball->transform().position().y <= kHighBall && team &&
            team->ControlType == ControlTypes::AI)
            self->SetCommand(PlayerCommandes::Tackle);
    }
    // A keeper's ball cannot be won: back to the place.
    if (owner->PlayerRole == PlayerRoles::GoalKeeper) StartJob(Jobs::FallBack, 2);
}

}  // namespace Gameplay
