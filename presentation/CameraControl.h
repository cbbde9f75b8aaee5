#pragma once
// The match camera: follows the ball ahead of the user's footballer, frames
// the scorer, glides along timed moves and shakes after hard kicks.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "presentation/CameraStates.h"

namespace ScriptableObjects {
class DataStorage;
}

namespace Gameplay {

class CameraControl : public engine::Behaviour {
public:
    static engine::Ref<CameraControl> MainCameraControl;

    CameraStates CameraState = CameraStates::Free;
    engine::Vector3 CameraFinalPosition;
    engine::Vector3 CameraTarget;
    engine::Ref<engine::Transform> CameraTargetTransform;
    engine::Vector3 CameraFinalTarget;
    float CameraDistance = 30;
    float CameraHeightAngle = 40;
    float ShakeTimer = 0;
    float ShakeArc = 0;
    float ShakeRadius = 0;
    std::function<float(float)> m_LerpCurve;  // easing of the timed move, 0..1 -> 0..1
    float FieldOfView = 40;                   // degrees; mirrored onto the camera component
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    std::function<void(float)> onFieldOfView;  // wired to the camera component by the scene

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetSettings();
    void SnapToTarget();
    void UpdateCamera();
    void StartCameraMove(engine::Vector3 pos, engine::Vector3 target, float time);
    engine::Routine Co_CameraMove(engine::Vector3 pos, engine::Vector3 target, float time);
    void Start_ShowGoalPlayer() { CameraState = CameraStates::FollowScorePlayer; }
    void StartShake(float t, float r);

    // Unit offset from the followed point for an elevation in degrees.
    static engine::Vector3 OffsetDirection(float degrees);
    // The ball's position kept 5 units inside each pitch edge, on the ground.
    engine::Vector3 ClampedBallTarget() const;

private:
    void ApplyFieldOfView();
};

float SmoothEase(float t);

}  // namespace Gameplay
