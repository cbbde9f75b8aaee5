// The ball carrier's three attack plans: a run in three legs, a pass to a
// team-mate ahead, and a shot once within range of the attacked goal line.
#include <cmath>

#include "engine/core/World.h"
#include "footballers/Player.h"
#include "teams/AIPlayerControl.h"
#include "teams/Difficulty.h"
#include "teams/TeamControl.h"

using engine::NextFrame;
using engine::Vector3;
using engine::WaitForSeconds;

namespace Gameplay {

namespace {

// Every plan gives up waiting for its footballer to arrive after this long.
constexpr float kPlanPatience = 5;

float SignOrPlus(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void AIPlayerControl::SetAttackPlan() {
    Player* self = Self();
    TeamControl* team = self ? self->PlayerTeam : nullptr;
    if (!team || !team->OtherTeam) return;
    StartJob(Jobs::Attack, 0);
    int plan;
    if (std::fabs(Position().x - team->OtherTeam->GoalCenter.x) <= kShotRange)
        plan = 2;
    else
        plan = world().random.Range(0, 2);
    m_AttackPlanNum = plan;
    // A routine still running from an earlier plan goes on; they interleave.
    switch (plan) {
        case 0:
            StartCoroutine(Co_Attack_1());
            break;
        case 1:
            StartCoroutine(Co_Attack_Pass_1());
            break;
        default:
            StartCoroutine(Co_Attack_Shot_1());
            break;
    }
}

engine::Routine AIPlayerControl::Co_Attack_Shot_1() {
    const float start = Now();
    Player* self = Self();
    const Vector3 goal = self->PlayerTeam->OtherTeam->GoalCenter;
    SteerTo(goal + Vector3{0, 0, world().random.Range(-4.0f, 4.0f)}, 16);
    while (!Arrived() && Now() - start <= kPlanPatience) co_await NextFrame{};
    // At Normal and Hard a carrier with every line to goal blocked works a
    // better angle first, for a short while.
    const float angleStart = Now();
    while (LevelRulesApply() && self->OwnBall && Now() - angleStart < ActiveRules().angleTime &&
           !LevelShotLineClear()) {
        LevelWorkAngle();
        co_await NextFrame{};
    }
    StartCoroutine(Co_Shot());
}

engine::Routine AIPlayerControl::Co_Attack_1() {
    const float start = Now();
    m_KeepSprinting = false;
    for (int leg = 0; leg < 3; ++leg) {
        m_KeepSprinting = leg == 1;  // the middle leg is sprinted
        Player* self = Self();
        if (!self || !self->PlayerTeam) co_return;
        const Vector3 dir =
            (self->PlayerTeam->AttackDirection + Vector3{0, 0, world().random.Range(-0.2f, 0.2f)})
                .normalized();
        const float length = world().random.Range(10.0f, 16.0f);
        SteerTo(Position() + dir * length, 2);
        // Once the plan's time is up, the remaining legs follow at once.
        while (!Arrived() && Now() - start <= kPlanPatience) co_await NextFrame{};
    }
    SetAttackPlan();
}

engine::Routine AIPlayerControl::Co_Attack_Pass_1() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    self->TargetPlayer = nullptr;
    const float x = Position().x;
    // The last team-mate ahead wins; the keeper at place 0 is never chosen.
    for (int i = 1; i < team->PlayerCount; ++i) {
        Player* mate = team->PlayerAt(i);
        if (!mate || mate == self) continue;
        if (SignOrPlus(mate->transform().position().x - x) == team->AttackDirection.x)
            self->TargetPlayer = mate;
    }
    const float start = Now();
    if (!self->TargetPlayer) {
        StartJob(Jobs::None, 1);
        co_return;
    }
    SteerTo(self->TargetPlayer->transform().position(), 10);
    while (!Arrived() && Now() - start <= kPlanPatience) co_await NextFrame{};
    co_await WaitForSeconds{0.2f};
    // At Normal and Hard a pass is not played into an opponent: the carrier runs on instead.
    if (LevelRulesApply() && self->OwnBall && self->TargetPlayer &&
        !LevelPassLaneClear(*self->TargetPlayer)) {
        StartCoroutine(Co_Attack_1());
        co_return;
    }
    StartCoroutine(Co_Pass());
}

}  // namespace Gameplay
