/*
 * Moves a footballer in two independent ways. SetMovement stores a target and radius, from which
 * UpdateSteering derives MoveDirection each frame until the target is in range and steering
 * switches itself off. SetStaticMovement instead starts a coroutine that writes the position
 * directly while the footballer is locked. Steering keeps being computed during a static movement.
 */
#include "footballers/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerPhysics.h"

using engine::Vector3;

namespace Gameplay {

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

// MoveDirection is not cleared here; the next UpdateSteering does it.
void PlayerMovement::CancelMovement() {
    m_IsInTargetRange = false;
    m_AutoMoveRadius = 1;
    m_AutoMoveToTarget = false;
}

void PlayerMovement::SetStaticMovement(Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd) {
    // A request during a running movement is dropped, not queued.
    if (!m_OnStaticMovement) StartCoroutine(Co_StaticMovement(deltaPos, deltaTime, enablePhysOnEnd));
}

engine::Routine PlayerMovement::Co_StaticMovement(Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd) {
    m_OnStaticMovement = true;
    if (m_Player) m_Player->LockMovementAndRotation();
    const Vector3 start = transform().position();
    const Vector3 end = start + deltaPos;
    // The huge speed stands in for a division by zero: the movement ends after one frame that has
    // any length.
    const float speed = deltaTime > 0 ? 1.0f / deltaTime : 1e9f;
    float progress = 0;
    while (true) {
        transform().SetPosition(engine::Lerp(start, end, progress));
        if (m_Player) m_Player->ClampPosition();
        progress += speed * time().deltaTime;
        co_await engine::NextFrame{};
        // Tested before the next Lerp, so the loop never places the body past the end; the exact
        // end is written below.
        if (progress > 1) break;
    }
    // Not clamped here: the footballer's end of frame does it.
    transform().SetPosition(end);
    m_OnStaticMovement = false;
    // With false the footballer stays locked, and unlocking is left to other code.
    if (enablePhysOnEnd && m_Player) m_Player->UnlockMovementAndRotation();
}

}  // namespace Gameplay
