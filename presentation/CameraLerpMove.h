#pragma once
// A menu camera that glides to a point in one second and bobs gently.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Gameplay {

class CameraLerpMove : public engine::Behaviour {
public:
    engine::Vector3 LastCameraPos;
    engine::Quaternion LastCameraRot;
    engine::Ref<engine::Transform> NextCameraPoint;
    engine::Vector3 CameraPos;
    float CameraLerp = 0;
    bool CameraMove = false;
    float CameraArc = 0;

    void Start() override { CameraPos = transform().position(); }
    void StartCameraMove(engine::Transform* nextP);
    void Update() override;
};

}  // namespace Gameplay
