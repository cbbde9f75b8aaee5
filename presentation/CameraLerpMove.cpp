/*
 * Moves a menu camera by blending from a stored start pose to NextCameraPoint, with a sine bob
 * added on top.
 */
#include "presentation/CameraLerpMove.h"

#include <cmath>

#include "engine/core/World.h"

namespace Gameplay {

void CameraLerpMove::StartCameraMove(engine::Transform* nextP) {
    CameraLerp = 0;
    CameraMove = true;
    // Starts from CameraPos, not the transform, whose position includes the bob.
    LastCameraPos = CameraPos;
    LastCameraRot = transform().rotation();
    NextCameraPoint = nextP;
}

void CameraLerpMove::Update() {
    float dt = time().deltaTime;
    if (CameraMove) {
        CameraLerp += dt;
        if (CameraLerp >= 1) {
            CameraLerp = 1;
            CameraMove = false;
        }
        if (engine::Transform* next = NextCameraPoint.get()) {
            CameraPos =
                LastCameraPos + (next->position() - LastCameraPos) * engine::Mathf::Clamp01(CameraLerp);
            transform().SetRotation(engine::Quaternion::Slerp(LastCameraRot, next->rotation(), CameraLerp));
        }
    }
    CameraArc += 3 * dt;
    // The bob is never written into CameraPos, so it cannot build up.
    transform().SetPosition(CameraPos + engine::Vector3{0, 0.16f * std::sin(CameraArc), 0});
}

}  // namespace Gameplay
