// What Normal and Hard add to the computer's outfield brain: the defender
// nearest a carrier closes him down and tackles with the level's reaction
// and chance, the next one keeps goal-side of him, shots are charged and
// aimed away from the keeper, and a blocked carrier passes back or goes round.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/Goal.h"
#include "teams/AIPlayerControl.h"
#include "teams/Difficulty.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {

// A ball higher than this cannot be tackled (as in the plain brain's press).
constexpr float kHighBall = 2;

// The side's outfield footballers nearest and next-nearest to a point.
void NearestTwo(const TeamControl& team, Vector3 p, Player*& first, Player*& second) {
    first = second = nullptr;
    float d1 = 1e9f, d2 = 1e9f;
    for (int i = 1; i < team.PlayerCount; ++i) {
        Player* mate = team.PlayerAt(i);
        if (!mate) continue;
        const float d = engine::FlatDistance(mate->transform().position(), p);
        if (d < d1) {
            second = first, d2 = d1;
            first = mate, d1 = d;
        } else if (d < d2) {
            second = mate, d2 = d;
        }
    }
}

// Distance on the ground from p to the segment a-b.
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const float ex = b.x - a.x, ez = b.z - a.z, len2 = ex * ex + ez * ez;
    float t = len2 > 1e-6f ? ((p.x - a.x) * ex + (p.z - a.z) * ez) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(a.x + ex * t - p.x, a.z + ez * t - p.z);
}

}  // namespace

bool AIPlayerControl::LevelRulesApply() const {
    Player* self = Self();
    return ActiveRules().active && self && self->PlayerTeam &&
           self->PlayerTeam->ControlType == ControlTypes::AI;
}

void AIPlayerControl::ApplyLevelRules() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    Ball* ball = TheBall();
    if (!InPlay() || !ball || self->PlayerRole == PlayerRoles::GoalKeeper) return;
    if (self->OwnBall) {
        LevelCarrierRules();
        return;
    }
    m_BlockedSince = -1;
    Player* owner = ball->Owner.get();
    const bool opposingCarrier =
        owner && owner->PlayerTeam != team && owner->PlayerRole != PlayerRoles::GoalKeeper;
    if (!opposingCarrier) {
        if (Job == Jobs::DistanceFromAttacker) StartJob(Jobs::None, 0);
        // A loose ball near the second nearest: he goes for it too, so that
        // one still can when the other is down or tackling.
        if (!owner && self->PlayerState == PlayerStates::FreeWalk && Job != Jobs::ChaseBall) {
            Player *first = nullptr, *second = nullptr;
            NearestTwo(*team, ball->transform().position(), first, second);
            if (self == second && engine::FlatDistance(Position(), ball->transform().position()) <=
                                      ActiveRules().secondChaseDistance)
                StartJob(Jobs::ChaseBall, 2);
        }
        return;
    }
    if (self->PlayerState != PlayerStates::FreeWalk) return;
    const DifficultyRules& rules = ActiveRules();
    Player *first = nullptr, *second = nullptr;
    NearestTwo(*team, owner->transform().position(), first, second);
    const Vector3 carrier = owner->transform().position();
    if (self == first && engine::FlatDistance(Position(), carrier) <= rules.pressDistance) {
        if (Job != Jobs::ChaseBallOwner) StartJob(Jobs::ChaseBallOwner, 2);
        return;
    }
    if (Job == Jobs::ChaseBallOwner) StartJob(Jobs::None, 0);
    if (self == second && rules.coverDistance > 0) {
        // Between the carrier and the goal, so that beating the presser is not a way through.
        Vector3 toGoal = team->GoalCenter - carrier;
        toGoal.y = 0;
        const float length = toGoal.magnitude();
        const Vector3 wanted = length > rules.coverDistance
                                   ? carrier + toGoal * (rules.coverDistance / length)
                                   : team->GoalCenter;
        if (Job != Jobs::DistanceFromAttacker) {
            StartJob(Jobs::DistanceFromAttacker, 2);
            m_CoverSpot = Position();
        }
        // The spot follows the carrier a reaction late: a quick carrier can get past.
        m_CoverSpot += (wanted - m_CoverSpot) * std::min(1.0f, time().deltaTime * rules.coverFollow);
        const Vector3 spot = m_CoverSpot;
        SteerTo(spot, 1);
        if (engine::FlatDistance(Position(), spot) > rules.coverSprintDistance)
            self->SetCommand(PlayerCommandes::Sprint);
        Face(carrier);
    } else if (Job == Jobs::DistanceFromAttacker) {
        StartJob(Jobs::None, 0);
    }
}

void AIPlayerControl::LevelChaseBallOwner() {
    Player* self = Self();
    Ball* ball = TheBall();
    Player* owner = ball->Owner.get();
    if (!owner || owner->PlayerTeam == self->PlayerTeam) {
        StartJob(Jobs::None, 0);
        return;
    }
    if (owner->PlayerRole == PlayerRoles::GoalKeeper) {
        StartJob(Jobs::FallBack, 2);
        return;
    }
    const DifficultyRules& rules = ActiveRules();
    const Vector3 b = ball->transform().position();
    const Vector3 aim = b + owner->PhysicsVelocity() * rules.tackleLead;
    SteerTo({aim.x, 0, aim.z}, 0.3f);
    const float reach = engine::FlatDistance(Position(), b);
    if (reach > rules.pressSprintDistance) self->SetCommand(PlayerCommandes::Sprint);
    if (reach > rules.tackleReach || b.y > kHighBall) {
        // The first try comes a reaction time after the ball came in reach.
        m_NextTackleTry = std::max(m_NextTackleTry, Now() + rules.tackleReaction);
        if (reach > rules.tackleReach) m_NextTackleTry = Now() + rules.tackleReaction;
        return;
    }
    Face(aim);
    if (Now() < m_NextTackleTry) return;
    m_NextTackleTry = Now() + rules.tackleReaction;
    const bool standing = owner->PhysicsVelocity().magnitude() < rules.standingSpeed;
    if (world().random.value() >= (standing ? rules.standingTackleChance : rules.tackleChance)) return;
    // A good tackle slides to where the ball will be; a poor one is late,
    // to where it was, and a moving carrier is gone by then.
    const Vector3 p = Position();
    const Vector3 to = world().random.value() < rules.tackleSuccess
                           ? aim
                           : b - owner->PhysicsVelocity() * rules.lateTackleLag;
    self->MoveDirection = Vector3{to.x - p.x, 0, to.z - p.z}.normalized();
    self->SetCommand(PlayerCommandes::Tackle);
}

void AIPlayerControl::LevelCarrierRules() {
    Player* self = Self();
    if (Job != Jobs::Attack || self->PlayerState != PlayerStates::FreeWalk) {
        m_BlockedSince = -1;
        return;
    }
    const DifficultyRules& rules = ActiveRules();
    const bool slow = self->PhysicsVelocity().magnitude() < rules.blockedSpeed;
    Player* blocker = self->IsOpponentInFront();
    if (!slow || !blocker ||
        engine::FlatDistance(blocker->transform().position(), Position()) > rules.blockedReach) {
        m_BlockedSince = -1;
        return;
    }
    if (m_BlockedSince < 0) m_BlockedSince = Now();
    if (Now() - m_BlockedSince < rules.blockedTime) return;
    m_BlockedSince = -1;
    // Blocked: the nearest team-mate gets the ball; alone, the carrier goes round.
    Player* mate = self->ClosestPlayer();
    if (mate && mate->PlayerRole != PlayerRoles::GoalKeeper &&
        Now() - m_LastGoRound < rules.blockedAgainTime) {
        StopAllCoroutines();
        m_KeepSprinting = false;
        self->TargetPlayer = mate;
        StartCoroutine(Co_Pass());
        return;
    }
    m_LastGoRound = Now();
    const Vector3 p = Position(), o = blocker->transform().position();
    const Vector3 away = Vector3{p.x - o.x, 0, p.z - o.z}.normalized();
    // Sideways off the blocker, then on towards the goal.
    const Vector3 side{-away.z, 0, away.x};
    const float sign = p.z > 0 ? -1.0f : 1.0f;
    const Vector3 attack = self->PlayerTeam ? self->PlayerTeam->AttackDirection : Vector3{1, 0, 0};
    SteerTo(
        p + side * (rules.goRoundStep * sign * (side.z >= 0 ? 1.0f : -1.0f)) + attack * rules.goRoundForward,
        1);
}

Vector3 AIPlayerControl::LevelBestShotTarget(float& clearance) const {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    const Vector3 goal = team->OtherTeam->GoalCenter;
    float halfWidth = 3;
    if (GameControl* gc = Match())
        for (const Goal* g : {gc->Goal1, gc->Goal2})
            if (g && (g->bound.center.x > 0) == (goal.x > 0)) halfWidth = g->bound.extents.z;
    // Of five points across the goal mouth, the one whose line from the ball
    // passes farthest from every opponent (the keeper included).
    const Vector3 b = BallPosition();
    const float inner = std::max(halfWidth - ActiveRules().postInset, 0.0f);
    clearance = -1;
    Vector3 best = goal;
    for (int i = 0; i < 5; ++i) {
        const Vector3 target{goal.x, 0, goal.z + inner * (i - 2) / 2.0f};
        float c = 1e9f;
        for (int j = 0; j < team->OtherTeam->PlayerCount; ++j)
            if (Player* o = team->OtherTeam->PlayerAt(j))
                c = std::min(c, DistanceToSegment(o->transform().position(), b, target));
        if (c > clearance) clearance = c, best = target;
    }
    return best;
}

bool AIPlayerControl::LevelShotLineClear() const {
    Player* self = Self();
    if (!self->PlayerTeam || !self->PlayerTeam->OtherTeam) return true;
    float clearance = 0;
    LevelBestShotTarget(clearance);
    return clearance >= ActiveRules().clearLine;
}

bool AIPlayerControl::LevelPassLaneClear(const Player& receiver) const {
    TeamControl* other = Self()->PlayerTeam ? Self()->PlayerTeam->OtherTeam : nullptr;
    if (!other) return true;
    const Vector3 b = BallPosition(), r = receiver.transform().position();
    for (int j = 0; j < other->PlayerCount; ++j)
        if (Player* o = other->PlayerAt(j))
            if (DistanceToSegment(o->transform().position(), b, r) < ActiveRules().clearLine) return false;
    return true;
}

void AIPlayerControl::LevelWorkAngle() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    if (!team || !team->OtherTeam) return;
    // Across, towards the middle and a little nearer the goal.
    const Vector3 p = Position(), goal = team->OtherTeam->GoalCenter;
    const float across = p.z > goal.z ? -1.0f : 1.0f;
    const DifficultyRules& rules = ActiveRules();
    SteerTo(p + Vector3{team->AttackDirection.x * rules.angleStepForward, 0, across * rules.angleStepAcross},
            0.5f);
}

void AIPlayerControl::LevelShotDirection() {
    Player* self = Self();
    TeamControl* team = self->PlayerTeam;
    if (!team || !team->OtherTeam) return;
    const DifficultyRules& rules = ActiveRules();
    engine::Random& random = world().random;
    self->ShotChargePower = random.Range(rules.shotChargeMin, rules.shotChargeMax);
    if (random.value() < rules.powerShotChance) self->ShotType = ShotTypes::PowerShot;
    if (random.value() >= rules.farPostChance) return;
    float clearance = 0;
    self->ShotDirection = LevelBestShotTarget(clearance) - Position();
}

}  // namespace Gameplay
