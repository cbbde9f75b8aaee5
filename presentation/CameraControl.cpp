/*
 * Places and turns the match camera and reports its field of view through a callback. Update only
 * changes the elevation from the keys; LateUpdate then builds the pose for the current CameraState
 * and adds the shake on top. In the Free state LateUpdate leaves the position alone, which leaves
 * room for the timed move run as a coroutine. SnapToTarget and UpdateCamera skip the smoothing and
 * also set the smoothed target, so later following starts from there without a glide.
 */
#include "presentation/CameraControl.h"

#include <cmath>

#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace Gameplay {

engine::Ref<CameraControl> CameraControl::MainCameraControl;

float SmoothEase(float t) { return engine::Mathf::SmoothStep(0, 1, t); }

void CameraControl::Awake() {
    MainCameraControl = this;
    // A curve assigned before Awake is kept.
    if (!m_LerpCurve) m_LerpCurve = SmoothEase;
}

void CameraControl::Start() {
    // These defaults stand when there is no storage, since SetSettings then returns early.
    CameraDistance = 30;
    CameraHeightAngle = 40;
    CameraState = CameraStates::Free;
    SetSettings();
}

void CameraControl::SetSettings() {
    if (!m_DataStorage) return;
    // Settings run from 0 to 10 and are clamped beyond that: 5 gives a distance of 40 and, below,
    // an angle of 47.5 degrees.
    CameraDistance = 30 + 20 * Clamp01(m_DataStorage->CameraDistance * 0.1f);
    CameraHeightAngle = 25 + 45 * Clamp01(m_DataStorage->CameraAngle * 0.1f);
}

Vector3 CameraControl::OffsetDirection(float degrees) {
    // 0 degrees gives (0, 0, -1), level behind the target, and 90 gives (0, 1, 0), straight above.
    // Negated, it is the viewing direction.
    float a = degrees * engine::kDeg2Rad;
    return {0, std::sin(a), -std::cos(a)};
}

Vector3 CameraControl::ClampedBallTarget() const {
    Ball* ball = Ball::MainBall.get();
    Vector3 t = ball ? ball->transform().position() : Vector3{};
    if (Court* court = Court::MainCourt.get()) {
        // FieldSize is measured from the centre to the edge: with x = 50 the target stays within
        // -45 to 45.
        t.x = Clamp(t.x, 5 - court->FieldSize.x, court->FieldSize.x - 5);
        t.z = Clamp(t.z, 5 - court->FieldSize.z, court->FieldSize.z - 5);
    }
    t.y = 0;
    return t;
}

void CameraControl::Update() {
    const auto& in = world().input;
    float dt = time().deltaTime;
    // The keypad's + and -, or for keyboards without a keypad Page Up / Page
    // Down and the + (=) and - keys of the main row.
    using engine::KeyCode;
    const bool up =
        in.GetKey(KeyCode::KeypadPlus) || in.GetKey(KeyCode::PageUp) || in.GetKey(KeyCode::Equals);
    const bool down =
        in.GetKey(KeyCode::KeypadMinus) || in.GetKey(KeyCode::PageDown) || in.GetKey(KeyCode::Minus);
    if (up && !down)
        CameraHeightAngle += 20 * dt;
    else if (down && !up)
        CameraHeightAngle -= 20 * dt;
    // The limits contain the 25 to 70 that SetSettings can give, and stop short of 90, where the
    // view would point straight down.
    CameraHeightAngle = Clamp(CameraHeightAngle, 20, 80);
}

void CameraControl::LateUpdate() {
    float dt = time().deltaTime;
    ShakeTimer -= dt;
    ShakeArc += 40 * dt;
    float k;
    if (ShakeTimer <= 0) {
        // Exactly 0 marks the shake as over; StartShake compares against it.
        ShakeTimer = 0;
        k = 0;
    } else {
        // Multiplied by ShakeTimer below, this makes the shake fade with the square of the time
        // left in its last half second: 0.5 s gives 0.25, 0.1 s gives 0.01.
        k = std::min(ShakeTimer, 0.5f);
    }
    Vector3 d = OffsetDirection(CameraHeightAngle);
    auto& tr = transform();
    if (CameraState == CameraStates::FollowBall) {
        FieldOfView += 3 * dt * (40 - FieldOfView);
        Ball* ball = Ball::MainBall.get();
        Vector3 target = ball ? ball->transform().position() : Vector3{};
        if (ball && ball->Owner) {
            Player* holder = ball->Owner.get();
            target = holder->transform().position();
            // Looks 5 units ahead of a holder under ControlTypes::Player; other holders are
            // centred. The clamp comes after, so the lead can't push the target past the pitch
            // margin.
            if (holder->ControlType == ControlTypes::Player) target += holder->transform().forward() * 5;
        }
        if (Court* court = Court::MainCourt.get()) {
            target.x = Clamp(target.x, 5 - court->FieldSize.x, court->FieldSize.x - 5);
            target.z = Clamp(target.z, 5 - court->FieldSize.z, court->FieldSize.z - 5);
        }
        target.y = 0;
        CameraTarget = target;
        // Used twice, for the target and then for the position, so the camera trails softly. A
        // 0.02 s frame covers 0.08 of the gap, and the clamp stops long frames from overshooting.
        float t = Clamp01(4 * dt);
        CameraFinalTarget = CameraFinalTarget + (CameraTarget - CameraFinalTarget) * t;
        CameraFinalPosition = CameraFinalTarget + d * CameraDistance;
        tr.SetPosition(tr.position() + (CameraFinalPosition - tr.position()) * t);
        tr.SetRotation(Quaternion::LookRotation(-d));
    } else if (CameraState == CameraStates::FollowScorePlayer) {
        FieldOfView += (20 - FieldOfView) * Clamp01(3 * dt);
        // If the scorer is gone, the last CameraTarget stays in use.
        if (engine::Transform* scorer = CameraTargetTransform.get()) {
            CameraTarget = scorer->position();
            CameraTarget.y = 2;
        }
        CameraFinalTarget = CameraFinalTarget + (CameraTarget - CameraFinalTarget) * Clamp01(3 * dt);
        Vector3 v = Quaternion::Euler(35, -25, 0) * Vector3{0, 0, -1};
        CameraFinalPosition = CameraFinalTarget + v * 40;
        tr.SetPosition(CameraFinalPosition);
        // Aims at the scorer directly while the position follows the smoothed target.
        tr.LookAt(CameraTarget);
    }
    float shake = std::cos(ShakeArc) * k * ShakeTimer * ShakeRadius;
    // Both follow states set the rotation afresh above, so there the twist doesn't add up over
    // frames.
    if (shake != 0) tr.Rotate(tr.up(), shake);
    ApplyFieldOfView();
}

void CameraControl::SnapToTarget() {
    if (CameraState != CameraStates::FollowBall) return;
    FieldOfView = 40;
    CameraTarget = ClampedBallTarget();
    CameraFinalTarget = CameraTarget;
    Vector3 d = OffsetDirection(CameraHeightAngle);
    CameraFinalPosition = CameraFinalTarget + d * CameraDistance;
    transform().SetPosition(CameraFinalPosition);
    transform().SetRotation(Quaternion::LookRotation(-d));
    ApplyFieldOfView();
}

void CameraControl::UpdateCamera() {
    FieldOfView = 40;
    CameraTarget = ClampedBallTarget();
    GameControl* gc = GameControl::m_Main.get();
    Ball* ball = Ball::MainBall.get();
    // Pulls the view halfway back to the middle in z while the holder is in a cross position: 20
    // becomes 10.
    if (gc && gc->GameState == GameStates::Play && ball && ball->Owner && ball->Owner->InCrossPosition)
        CameraTarget.z *= 0.5f;
    CameraFinalTarget = CameraTarget;
    CameraFinalPosition = CameraFinalTarget + OffsetDirection(CameraHeightAngle) * CameraDistance;
    transform().SetPosition(CameraFinalPosition);
    transform().LookAt(CameraFinalTarget);
    ApplyFieldOfView();
}

void CameraControl::StartCameraMove(Vector3 pos, Vector3 target, float time) {
    StartCoroutine(Co_CameraMove(pos, target, time));
}

engine::Routine CameraControl::Co_CameraMove(Vector3 pos, Vector3 target, float duration) {
    auto& tr = transform();
    Vector3 startPos = tr.position();
    Quaternion startRot = tr.rotation();
    float p = 0;
    // A duration of 2 s gives 0.5, so a 0.02 s frame adds 0.01 to p. Zero or less avoids the
    // division and ends the move at the first frame with a positive delta.
    float rate = duration > 0 ? 1.0f / duration : 1e9f;
    for (;;) {
        float e = Clamp01(m_LerpCurve ? m_LerpCurve(p) : p);
        tr.SetPosition(startPos + (pos - startPos) * e);
        Vector3 look = target - tr.position();
        // At the target itself there is no direction to look in, so the current rotation is kept.
        Quaternion toTarget = look.sqrMagnitude() > 0 ? Quaternion::LookRotation(look) : tr.rotation();
        tr.SetRotation(Quaternion::Slerp(startRot, toTarget, e));
        p += rate * time().deltaTime;
        if (p >= 1) break;
        co_await engine::NextFrame{};
    }
    // The loop leaves before easing at p = 1, so the exact end position is set here.
    tr.SetPosition(pos);
}

void CameraControl::StartShake(float t, float r) {
    // A weaker shake never lowers the radius of one still running, but it does replace the time
    // left: during radius 3, a call with (0.2, 1) keeps 3 and ends in 0.2 s.
    if (ShakeTimer == 0 || ShakeRadius < r) ShakeRadius = r;
    ShakeTimer = t;
}

void CameraControl::ApplyFieldOfView() {
    if (onFieldOfView) onFieldOfView(FieldOfView);
}

}  // namespace Gameplay
