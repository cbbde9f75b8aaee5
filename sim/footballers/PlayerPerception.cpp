// How a footballer looks at the others and at the ball: the pass target of
// the user's footballer, the nearest team-mate and the controllers' queries.
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using engine::Angle;
using engine::Vector3;

namespace Gameplay {

namespace {

// The loops below run to PlayerCount, which is not tied to the length of Players, so a slot past
// the end reads as null, as does an empty one or a missing team.
Player* PlaceOf(const TeamControl* team, int i) {
    return team && i < static_cast<int>(team->Players.size()) ? team->Players[i] : nullptr;
}

Vector3 BallPosition() { return Ball::MainBall ? Ball::MainBall->transform().position() : Vector3{}; }
Vector3 BallVelocity() { return Ball::MainBall ? Ball::MainBall->HorVelocity : Vector3{}; }

}  // namespace

// Chooses the receiver that KickBall will use. When the team is not attacking it returns at once
// and leaves the earlier target and InCrossPosition as they were.
void Player::FindTargetPlayer() {
    if (!PlayerTeam || !PlayerTeam->Attack) return;
    InCrossPosition = false;
    const Vector3 p = transform().position();
    Court* court = Court::MainCourt.get();
    const Vector3 size = court ? court->FieldSize : Vector3{};
    const float attack = PlayerTeam->AttackDirection.x;
    Player* candidate = nullptr;
    float best = 0;

    // With FieldSize x = 50 and z = 30 and an attack towards +x, this holds from 18 off the middle
    // line outwards and from x = 10 onwards.
    if (court && std::fabs(p.z) >= 0.6f * size.z && std::fabs(p.x - attack * size.x) <= 40) {
        // Wide and near the attacked goal: cross to whoever is nearest its centre.
        InCrossPosition = true;
        const Vector3 goal = PlayerTeam->OtherTeam ? PlayerTeam->OtherTeam->GoalCenter : Vector3{};
        // Also a limit: a team-mate 100 or more from the goal centre is not chosen.
        best = 100;
        for (int i = 1; i < PlayerTeam->PlayerCount; ++i) {
            Player* mate = PlaceOf(PlayerTeam, i);
            if (!mate || mate == this) continue;
            float d = Distance(mate->transform().position(), goal);
            if (d < best) {
                best = d;
                candidate = mate;
            }
        }
    } else {
        GameControl* gc = GameControl::m_Main.get();
        // In a foul free kick the user turns the aim and not the body, so the search follows the
        // aim.
        const Vector3 r =
            gc && gc->GameState == GameStates::FoulFreeKick ? AimDirection : transform().forward();
        for (int i = 1; i < PlayerTeam->PlayerCount; ++i) {
            Player* mate = PlaceOf(PlayerTeam, i);
            if (!mate || mate == this) continue;
            Vector3 to = mate->transform().position() - p;
            if (Angle(r, to) >= 30) continue;
            float d = to.magnitude();
            // Inside the 30 degree cone the nearest wins, not the best aligned: a mate 10 away at
            // 25 degrees beats one 12 away at 5.
            if (!candidate || d < best) {
                best = d;
                candidate = mate;
            }
        }
    }
    // Finding nobody clears this footballer's target, so KickBall makes a loose kick, but the team
    // keeps its last m_TargetPlayer.
    TargetPlayer = candidate;
    if (candidate) PlayerTeam->m_TargetPlayer = candidate;
}

Player* Player::ClosestPlayer() {
    Player* closest = nullptr;
    if (PlayerTeam) {
        const Vector3 p = transform().position();
        // Team-mates 200 or more away are not considered; if none is nearer, the result is null
        // and the log says so.
        float best = 200;
        for (int i = 0; i < PlayerTeam->PlayerCount; ++i) {
            Player* mate = PlaceOf(PlayerTeam, i);
            if (!mate || mate == this) continue;
            float d = Distance(mate->transform().position(), p);
            if (d < best) {
                best = d;
                closest = mate;
            }
        }
    }
    if (!closest) world().log.Write("Cant Find");
    return closest;
}

// Returns the first team-mate in slot order who is in the front half and nearer than 20, not the
// closest one; null if there is none.
Player* Player::FindPlayerToPass() const {
    if (!PlayerTeam) return nullptr;
    const Vector3 p = transform().position(), f = transform().forward();
    for (int i = 1; i < PlayerTeam->PlayerCount; ++i) {
        Player* mate = PlaceOf(PlayerTeam, i);
        if (!mate || mate == this) continue;
        Vector3 to = mate->transform().position() - p;
        if (Angle(to, f) < 90 && to.magnitude() < 20) return mate;
    }
    return nullptr;
}

// Returns the first opponent in slot order within 7 and at most 50 degrees to either side of the
// facing.
Player* Player::IsOpponentInFront() const {
    TeamControl* other = PlayerTeam ? PlayerTeam->OtherTeam : nullptr;
    if (!other) return nullptr;
    const Vector3 p = transform().position(), f = transform().forward();
    for (int i = 0; i < other->PlayerCount; ++i) {
        Player* o = PlaceOf(other, i);
        if (!o) continue;
        Vector3 to = o->transform().position() - p;
        if (to.magnitude() <= 7 && Angle(to, f) <= 50) return o;
    }
    return nullptr;
}

Player* Player::IsOpponentInPath() const {
    TeamControl* other = PlayerTeam ? PlayerTeam->OtherTeam : nullptr;
    if (!other || !m_PlayerMovement) return nullptr;
    // Looks towards the movement target, not along the facing. CancelMovement does not clear
    // MoveTarget, so after a stop this is still the last point steered to.
    const Vector3 p = transform().position(), m = m_PlayerMovement->MoveTarget;
    const Vector3 path{m.x - p.x, 0, m.z - p.z};
    for (int i = 0; i < other->PlayerCount; ++i) {
        Player* o = PlaceOf(other, i);
        if (!o) continue;
        Vector3 op = o->transform().position();
        Vector3 d{op.x - p.x, 0, op.z - p.z};
        if (d.magnitude() <= 10 && Angle(d, path) <= 20) return o;
    }
    return nullptr;
}

bool Player::BallMovesTowardsMe() const {
    const Vector3 p = transform().position(), b = BallPosition(), v = BallVelocity();
    // The sign of a dot product: with the ball at x = 0 moving at 2 along x and the footballer at
    // x = 5, it is 10, so true. A ball at rest gives 0, so false.
    return (p.x - b.x) * v.x + p.y * v.y + (p.z - b.z) * v.z > 0;
}

Vector3 Player::ClosestPointToBallPath() const {
    const Vector3 b = BallPosition(), v = BallVelocity();
    const Vector3 g{b.x, 0, b.z};
    float e = v.sqrMagnitude();
    // A ball that hardly moves has no path, and dividing by its squared speed would blow up; the
    // point below the ball is returned.
    if (e < std::numeric_limits<float>::min()) return g;
    // Projects the footballer onto the line of travel: ball at the origin, velocity (2, 0, 0) and
    // footballer at (3, 0, 4) give 6 / 4 = 1.5 and the point (3, 0, 0). It is a full line, so the
    // point can also lie behind the ball.
    return g + v * (engine::Dot(transform().position() - g, v) / e);
}

Vector3 Player::BallOnGoalPlanePosition() const {
    const Vector3 b = BallPosition(), v = BallVelocity().normalized();
    const float goalX = PlayerTeam ? PlayerTeam->GoalCenter.x : 0.0f;
    // Distance along the path to this team's own goal line: from x = 10 to a goal at x = -50 with
    // v.x = -0.8 it is -60 / -0.8 = 75. It is negative when the ball moves away, giving a point
    // back along the path; with no movement in x the ball's own position is returned.
    float e = v.x != 0 ? (goalX - b.x) / v.x : 0.0f;
    return b + v * e;
}

}  // namespace Gameplay
