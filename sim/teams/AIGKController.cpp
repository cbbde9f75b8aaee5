// The goalkeeper's job choice and steering.
#include "teams/AIGKController.h"

#include <cmath>

#include "engine/core/World.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
constexpr float kHighBall = 2;
constexpr float kChaseReach = 5;  // along the pitch and in height
}  // namespace

Vector3 AIGKController::GoalCentre() const {
    Player* self = Self();
    return self && self->PlayerTeam ? self->PlayerTeam->GoalCenter : Vector3{};
}

void AIGKController::SelectJobs() {
    Player* self = Self();
    Ball* ball = TheBall();
    if (!InPlay() || !self || !ball) return;
    const float fromGoal = Distance(Position(), GoalCentre());
    if (Job == Jobs::ChaseBall) {
        if (fromGoal > kChaseLeash) StartJob(Jobs::None, 2);
        return;
    }
    if (Job == Jobs::GoalKeepDefence) {
        if (ball->Owner) return;
    } else {
        if (Job != Jobs::None) return;
        StartJob(Jobs::WaitForBall, 2);
        if (self->OwnBall) {
            Court* court = Court::MainCourt.get();
            const float area = court ? court->GoalAreaRadius : 6.0f;
            if (fromGoal <= area)
                StartJob(Jobs::BallInHand, 2);
            else
                StartCoroutine(Co_Cross());
            return;
        }
        if (ball->Owner) {
            StartJob(Jobs::GoalKeepDefence, 2);
            return;
        }
    }
    ChaseIfClose();
    // Too far from the goal to chase, a keeper left out there by a chase
    // would stand by a loose ball for good, in the way of the footballers
    // who could fetch it: it walks back to its place instead.
    if (Job == Jobs::WaitForBall && fromGoal >= kChaseStartDistance) StartJob(Jobs::GoalKeepDefence, 2);
}

void AIGKController::ChaseIfClose() {
    const Vector3 k = Position(), b = BallPosition();
    // The distance across the pitch does not count.
    const float dx = b.x - k.x, dy = b.y - k.y;
    if (Distance(k, GoalCentre()) < kChaseStartDistance && std::sqrt(dx * dx + dy * dy) <= kChaseReach)
        StartJob(Jobs::ChaseBall, 2);
}

void AIGKController::UpdateJobs() {
    Player* self = Self();
    Ball* ball = TheBall();
    if (!self || !ball) return;
    const Vector3 b = ball->transform().position();
    switch (Job) {
        case Jobs::WaitForPass:
        case Jobs::WaitForBall:
            Face(b);
            if (JobEndTime() && InPlay()) StartJob(Jobs::None, 1);
            break;
        case Jobs::GoalKeepDefence: {
            const Vector3 g = GoalCentre();
            Vector3 d{b.x - g.x, 0, b.z - g.z};
            d = d.magnitude() > 0.00001f ? d / d.magnitude() : Vector3{};
            SteerTo(g + d * kDefenceDistance, 1);
            Face(b);
            break;
        }
        case Jobs::BallInHand:
            Face({0, 0, 0});
            if (JobWaitedFor(1)) {
                self->TargetPlayer = self->ClosestPlayer();
                // The routine changes the job at once, so it starts once.
                if (world().random.Range(0, 2) == 0)
                    StartCoroutine(Co_Pass());
                else
                    StartCoroutine(Co_Cross());
            }
            break;
        case Jobs::ChaseBall:
            SteerTo(b.y <= kHighBall ? b : ball->LandPosition, 0.5f);
            break;
        default:
            break;
    }
}

}  // namespace Gameplay
