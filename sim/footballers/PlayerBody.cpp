// A footballer's body operations: turning, locks and the pitch clamp.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerPhysics.h"
#include "match/Court.h"

using engine::Quaternion;
using engine::Vector3;

namespace Gameplay {

namespace {
constexpr float kTurnRate = 300.0f;  // degrees per second
constexpr float kSnapAngle = 5.0f;   // closer than this the facing snaps
}  // namespace

// States in which the turning methods leave the facing alone. This is separate from
// m_RotationLocked, which RotateTowardDirection checks as well but LookAtTarget does not.
bool Player::InRotationBlockingState() const {
    switch (PlayerState) {
        case PlayerStates::Tackle:
        case PlayerStates::Falling:
        case PlayerStates::Fall:
        case PlayerStates::GetUp:
            return true;
        default:
            return false;
    }
}

void Player::RotateTowardDirection(Vector3 dir) {
    if (m_RotationLocked || InRotationBlockingState()) return;
    Vector3 f = transform().forward();
    Vector3 t{dir.x, 0, dir.z};
    float a = engine::Angle(f, t);
    // The cross product points up when the target lies clockwise seen from above: facing +z with a
    // target at +x gives +1, and a positive turn about the up axis goes that way.
    float sign = engine::Dot(Vector3::up(), engine::Cross(f, t)) >= 0 ? 1.0f : -1.0f;
    // Close to the target the facing is set outright, so it does not swing to and fro around it.
    // At 60 frames a second one step is 300 / 60 = 5 degrees. A zero direction keeps the present
    // facing.
    if (a * sign <= kSnapAngle && a * sign >= -kSnapAngle) {
        if (t.sqrMagnitude() > 0) transform().SetForward(t);
        return;
    }
    float step = time().deltaTime * kTurnRate * sign;
    transform().SetLocalRotation(transform().localRotation() * Quaternion::AngleAxis(step, Vector3::up()));
}

void Player::RotateTowardPosition(Vector3 pos) {
    if (InRotationBlockingState()) return;
    Vector3 p = transform().position();
    RotateTowardDirection({pos.x - p.x, 0, pos.z - p.z});
}

// Turns by one step, then tells whether the facing is within MinAngle degrees of pos. While
// turning is blocked the answer is false, even if the footballer already faces it.
bool Player::RotateTowardPosition(Vector3 pos, float MinAngle) {
    if (InRotationBlockingState()) return false;
    RotateTowardPosition(pos);
    Vector3 p = transform().position();
    return engine::Angle(transform().forward(), {pos.x - p.x, 0, pos.z - p.z}) <= MinAngle;
}

void Player::LookAtTarget(Vector3 pos) {
    if (InRotationBlockingState()) return;
    Vector3 p = transform().position();
    Vector3 d{pos.x - p.x, 0, pos.z - p.z};
    if (d.sqrMagnitude() > 0) transform().SetForward(d);
}

// The locks are plain flags, not a count: one unlock releases them however many callers locked.
void Player::LockMovementAndRotation() {
    if (m_PlayerPhysics) {
        m_PlayerPhysics->m_Velocity = {};
        m_PlayerPhysics->m_DisablePhysics = true;
    }
    m_RotationLocked = true;
    m_MovementLocked = true;
}

void Player::UnlockMovementAndRotation() {
    if (m_PlayerPhysics) {
        m_PlayerPhysics->m_Velocity = {};
        m_PlayerPhysics->m_DisablePhysics = false;
    }
    m_RotationLocked = false;
    m_MovementLocked = false;
}

void Player::ClampPosition() {
    Court* court = Court::MainCourt.get();
    if (!court) return;
    Vector3 s = court->FieldSize;
    const Vector3 before = transform().position();
    Vector3 p = before;
    const float m = kPitchClampMargin;
    // FieldSize is measured from the centre, so it is half the pitch: with s.x = 50 and a margin
    // of 1, x is kept within -49 to 49.
    p.x = std::clamp(p.x, m - s.x, s.x - m);
    p.z = std::clamp(p.z, m - s.z, s.z - m);
    if (!(p == before)) transform().SetPosition(p);
}

// Measures to the ground point below pos: its height is dropped, the footballer's own is kept.
float Player::HDistanceToPosition(Vector3 pos) const {
    return Distance(transform().position(), {pos.x, 0, pos.z});
}

}  // namespace Gameplay
