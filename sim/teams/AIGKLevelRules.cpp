// What Normal and Hard add to the computer's keeper: a dive for a shot it can
// reach, and a rush at a carrier who is through on goal.
#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "footballers/GKPlayer.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "match/Goal.h"
#include "teams/AIGKController.h"
#include "teams/Difficulty.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
// How long a dive lasts (GKPlayer::Co_GKDive).
constexpr float kDiveLength = 1.2f;
// How far a tackle slides (Player::Co_Tackle).
constexpr float kTackleSlide = 5;

}  // namespace

void AIGKController::UpdateController() {
    AIPlayerControl::UpdateController();
    if (enabled() && LevelRulesApply() && InPlay()) KeeperLevelRules();
}

void AIGKController::KeeperLevelRules() {
    Player* self = Self();
    Ball* ball = TheBall();
    if (!self || !ball) return;
    if (Job == Jobs::GoalKeepDive && JobEndTime()) StartJob(Jobs::None, 0);
    Player* owner = ball->Owner.get();
    if (!owner) {
        if (Job == Jobs::Rush) StartJob(Jobs::None, 0);
        ConsiderDive();
    } else if (owner->PlayerTeam != self->PlayerTeam && owner->PlayerRole != PlayerRoles::GoalKeeper) {
        ConsiderRush(*owner);
    } else if (Job == Jobs::Rush) {
        StartJob(Jobs::None, 0);
    }
}

void AIGKController::ConsiderDive() {
    auto* keeper = dynamic_cast<GKPlayer*>(Self());
    Ball* ball = TheBall();
    if (!keeper || keeper->PlayerState != PlayerStates::FreeWalk || !keeper->CanTackle) return;
    const DifficultyRules& rules = ActiveRules();
    const Vector3 b = ball->transform().position(), v = ball->HorVelocity, k = Position(), g = GoalCentre();
    if (std::hypot(v.x, v.z) < rules.diveShotSpeed || v.x * (g.x - b.x) <= 0 || std::fabs(v.x) < 1e-3f)
        return;
    const float t = (k.x - b.x) / v.x;  // when the ball passes the keeper
    if (t < rules.diveSoonest || t > rules.diveLatest) return;
    float halfWidth = 3;
    if (GameControl* gc = Match())
        for (const Goal* goal : {gc->Goal1, gc->Goal2})
            if (goal && (goal->bound.center.x > 0) == (g.x > 0)) halfWidth = goal->bound.extents.z;
    const float crossZ = b.z + v.z * t;
    // A dive never carries the keeper out past its post.
    const float dz = std::clamp(crossZ, g.z - halfWidth, g.z + halfWidth) - k.z;
    // Off target, within the hands already, or out of reach: no dive.
    if (std::fabs(crossZ - g.z) > halfWidth + rules.diveWideMargin ||
        std::fabs(dz) <= GKPlayer::kCatchReach || std::fabs(dz) > rules.diveReach)
        return;
    // One decision for each shot.
    if (Now() - m_LastDiveLook < rules.diveLatest) return;
    m_LastDiveLook = Now();
    if (world().random.value() >= rules.diveChance) return;
    StartJob(Jobs::GoalKeepDive, kDiveLength);
    keeper->DiveForBall({0, 0, dz});
}

void AIGKController::ConsiderRush(Player& carrier) {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    const DifficultyRules& rules = ActiveRules();
    const Vector3 c = carrier.transform().position(), g = GoalCentre();
    const float toGoal = std::fabs(c.x - g.x);
    // Through on goal: near, and no outfield team-mate between him and the goal line.
    bool through = engine::FlatDistance(c, g) <= rules.rushDistance;
    for (int i = 1; through && team && i < team->PlayerCount; ++i)
        if (Player* mate = team->PlayerAt(i))
            if (std::fabs(mate->transform().position().x - g.x) < toGoal - 0.5f &&
                std::fabs(mate->transform().position().z - c.z) < rules.rushCoverWidth)
                through = false;
    if (!through) {
        if (Job == Jobs::Rush) StartJob(Jobs::GoalKeepDefence, 2);
        return;
    }
    if (self->PlayerState != PlayerStates::FreeWalk) return;
    if (Job != Jobs::Rush) StartJob(Jobs::Rush, 2);
    Ball* ball = TheBall();
    const Vector3 b = ball->transform().position();
    const Vector3 aim = b + carrier.PhysicsVelocity() * rules.tackleLead;
    SteerTo({aim.x, 0, aim.z}, 0.3f);
    Face(aim);
    if (engine::FlatDistance(Position(), b) > rules.keeperTackleReach) {
        m_NextTackleTry = Now() + rules.keeperTackleReaction;
        return;
    }
    if (Now() < m_NextTackleTry) return;
    m_NextTackleTry = Now() + rules.tackleReaction;
    if (world().random.value() >= rules.tackleChance) return;
    const Vector3 p = Position();
    const Vector3 dir = Vector3{aim.x - p.x, 0, aim.z - p.z}.normalized();
    // The keeper is not kept inside the pitch: a slide that would end outside it is not tried.
    const Court* court = Court::MainCourt.get();
    const Vector3 end = p + dir * kTackleSlide;
    if (court && (std::fabs(end.x) > court->FieldSize.x - Player::kPitchClampMargin ||
                  std::fabs(end.z) > court->FieldSize.z - Player::kPitchClampMargin))
        return;
    self->MoveDirection = dir;
    self->SetCommand(PlayerCommandes::Tackle);
}

}  // namespace Gameplay
