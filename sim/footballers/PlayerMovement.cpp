#include "footballers/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerPhysics.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "teams/Difficulty.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
// Whether an outfield footballer could stand at p (inside its pitch clamp).
bool InsideClamp(Vector3 p) {
    Court* court = Court::MainCourt.get();
    if (!court) return true;
    const float m = Player::kPitchClampMargin;
    return std::abs(p.x) <= court->FieldSize.x - m && std::abs(p.z) <= court->FieldSize.z - m;
}
}  // namespace

bool PlayerMovement::WayRound(Vector3 dir, float distance, Vector3& round) const {
    const ControlFeel& feel = Feel();
    GameControl* gc = GameControl::m_Main.get();
    if (!gc || feel.avoidLookAhead <= 0) return false;
    const Vector3 p = transform().position();
    const Vector3 target = MoveTarget;
    // The nearest body ahead on the way, nearer than the target, that does
    // not itself stand on the target (going round that one cannot help).
    const Player* blocker = nullptr;
    float blockerAlong = 0, blockerSide = 0;
    for (TeamControl* team : {gc->Team1, gc->Team2}) {
        if (!team) continue;
        for (const Player* o : team->Players) {
            // The carrier is the one to run into (a press, a tackle), not round.
            if (!o || o == m_Player || &o->gameObject() == &gameObject() || o->OwnBall) continue;
            const Vector3 q = o->transform().position();
            const Vector3 rel{q.x - p.x, 0, q.z - p.z};
            const float along = engine::Dot(rel, dir);
            if (along <= 0 || along > feel.avoidLookAhead || along >= distance) continue;
            // Signed distance of the other body from the straight line (positive: to the right).
            const float side = rel.x * dir.z - rel.z * dir.x;
            if (std::abs(side) >= feel.avoidClearance) continue;
            if (std::hypot(q.x - target.x, q.z - target.z) < feel.avoidClearance) continue;
            if (!blocker || along < blockerAlong) {
                blocker = o;
                blockerAlong = along;
                blockerSide = side;
            }
        }
    }
    if (!blocker) return false;
    // Pass on the side away from the body (a body dead ahead on its right),
    // or on the other side when that one is off the pitch.
    const Vector3 right{dir.z, 0, -dir.x};
    const Vector3 q{blocker->transform().position().x, 0, blocker->transform().position().z};
    const Vector3 offset = right * (blockerSide > 0 ? -feel.avoidClearance : feel.avoidClearance);
    const bool outfield = !m_Player || m_Player->PlayerRole != PlayerRoles::GoalKeeper;
    Vector3 aim = q + offset;
    if (outfield && !InsideClamp(aim)) aim = q - offset;
    const Vector3 to{aim.x - p.x, 0, aim.z - p.z};
    const float len = to.magnitude();
    if (len <= 1e-4f) return false;
    round = to / len;
    return true;
}

void PlayerMovement::Awake() {
    m_PlayerPhysics = gameObject().GetComponent<PlayerPhysics>();
    m_Player = gameObject().GetComponent<Player>();
}

void PlayerMovement::Start() { m_OnStaticMovement = false; }

void PlayerMovement::Update() { UpdateSteering(); }

void PlayerMovement::UpdateSteering() {
    if (!m_AutoMoveToTarget) {
        MoveDirection = {};
        return;
    }
    Vector3 p = transform().position();
    Vector3 delta{MoveTarget.x - p.x, 0, MoveTarget.z - p.z};
    float d = delta.magnitude();
    if (d > m_AutoMoveRadius) {
        m_IsInTargetRange = false;
        // Never longer than 1; a short delta is kept as it is.
        MoveDirection = delta.sqrMagnitude() > 1 ? delta / d : delta;
        Vector3 round;
        if (WayRound(delta / d, d, round)) MoveDirection = round * std::min(d, 1.0f);
        return;
    }
    m_AutoMoveToTarget = false;
    m_IsInTargetRange = true;
    MoveDirection = {};
}

void PlayerMovement::SetMovement(Vector3 target, float radius) {
    m_AutoMoveRadius = radius;
    m_AutoMoveToTarget = true;
    MoveTarget = {target.x, 0, target.z};
}

void PlayerMovement::CancelMovement() {
    m_IsInTargetRange = false;
    m_AutoMoveRadius = 1;
    m_AutoMoveToTarget = false;
}

void PlayerMovement::SetStaticMovement(Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd) {
    if (!m_OnStaticMovement) StartCoroutine(Co_StaticMovement(deltaPos, deltaTime, enablePhysOnEnd));
}

engine::Routine PlayerMovement::Co_StaticMovement(Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd) {
    m_OnStaticMovement = true;
    if (m_Player) m_Player->LockMovementAndRotation();
    const Vector3 start = transform().position();
    const Vector3 end = start + deltaPos;
    const float speed = deltaTime > 0 ? 1.0f / deltaTime : 1e9f;
    float progress = 0;
    while (true) {
        transform().SetPosition(engine::Lerp(start, end, progress));
        if (m_Player) m_Player->ClampPosition();
        progress += speed * time().deltaTime;
        co_await engine::NextFrame{};
        if (progress > 1) break;
    }
    // Not clamped here: the footballer's end of frame does it.
    transform().SetPosition(end);
    m_OnStaticMovement = false;
    if (enablePhysOnEnd && m_Player) m_Player->UnlockMovementAndRotation();
}

}  // namespace Gameplay
