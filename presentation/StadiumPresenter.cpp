/*
 * Turns the match's presentation requests into calls on the scene's camera, particle gallery,
 * screen manager and sound gallery. The camera and particle gallery are looked up afresh at each
 * request, so one made without them does nothing, and InView then answers false. Screen and sound
 * requests are passed straight on.
 */
#include "presentation/StadiumPresenter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "presentation/CameraControl.h"
#include "presentation/ParticleGallery.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace Gameplay {

using engine::Vector3;

namespace {
CameraControl* Camera() { return CameraControl::MainCameraControl.get(); }
}  // namespace

void StadiumPresenter::CameraSettingsChanged() {
    if (CameraControl* cam = Camera()) cam->SetSettings();
}

void StadiumPresenter::CameraIntroFlight() {
    CameraControl* cam = Camera();
    if (!cam) return;
    // The starting position and facing are set first, so that the move begins from here and not
    // from wherever the camera last stood.
    cam->transform().SetPosition({1, 1, -2});
    cam->transform().SetForward({-1, -1, 2});
    cam->StartCameraMove({-1, 6, -20}, {0, 0, 0}, 5);
}

void StadiumPresenter::CameraFollowBall(bool stopMoves) {
    CameraControl* cam = Camera();
    if (!cam) return;
    // Without stopMoves, coroutines already running on the camera carry on beside the new state.
    if (stopMoves) cam->StopAllCoroutines();
    cam->CameraState = CameraStates::FollowBall;
}

void StadiumPresenter::CameraFollowScorer(engine::Transform* scorer) {
    CameraControl* cam = Camera();
    if (!cam) return;
    cam->CameraTargetTransform = scorer;
    cam->CameraState = CameraStates::FollowScorePlayer;
}

void StadiumPresenter::CameraOverFreeKick(Vector3 spot) {
    CameraControl* cam = Camera();
    if (!cam) return;
    cam->CameraState = CameraStates::Free;
    // A spot at (5, 0, 20) gives (5, 10, 6): 10 high and 14 back along z.
    cam->StartCameraMove({spot.x, 10, spot.z - 14}, spot, 1);
}

void StadiumPresenter::CameraToKickOff(Vector3 b) {
    CameraControl* cam = Camera();
    if (!cam) return;
    // A ball at (10, 0, 20) puts the camera at (8, 10, 5), so it moves less than the ball does
    // from the centre.
    cam->transform().SetPosition({0.8f * b.x, 10 + 0.8f * b.y, 0.8f * b.z - 11});
    cam->SnapToTarget();
}

void StadiumPresenter::CameraShake(float seconds, float radius) {
    if (CameraControl* cam = Camera()) cam->StartShake(seconds, radius);
}

bool StadiumPresenter::InView(Vector3 point, float aspect) const {
    CameraControl* cam = Camera();
    if (!cam) return false;
    Vector3 local = cam->transform().InverseTransformPoint(point);
    // The test also keeps h above zero for the divisions below.
    if (local.z <= 0) return false;  // behind the camera
    // Half the height seen at the point's depth: a 60 degree view at depth 10 gives about 5.77.
    // With an aspect of 2 the half width is 11.55, so a local x of 5.77 lands at 0.75, inside the
    // 0 to 1 range whose edges count as in view.
    float h = std::tan(cam->FieldOfView * 0.5f * engine::kDeg2Rad) * local.z;
    float x = 0.5f + 0.5f * local.x / (h * aspect);
    float y = 0.5f + 0.5f * local.y / h;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

engine::GameObject* StadiumPresenter::ShowScreen(const std::string& name) { return UISystem::ShowUI(name); }

void StadiumPresenter::RemoveScreen(const std::string& name) { UISystem::RemoveUI(name); }

void StadiumPresenter::RemoveScreen(engine::GameObject* screen) { UISystem::RemoveUI(screen); }

void StadiumPresenter::PlaySound(const std::string& name) { SoundGallery::PlaySound(name); }

void StadiumPresenter::KickEffect(Vector3 at) {
    ParticleGallery* g = ParticleGallery::m_Main.get();
    if (!g) return;
    if (auto* fx = world().Instantiate(g->m_BallShot, at)) world().Destroy(fx, 2.0f);
}

// The effect is due to be destroyed after 2 seconds, so a caller must not keep the raw pointer
// longer. Null means no gallery or nothing instantiated.
engine::GameObject* StadiumPresenter::BounceEffect(Vector3 at) {
    ParticleGallery* g = ParticleGallery::m_Main.get();
    if (!g) return nullptr;
    auto* fx = world().Instantiate(g->m_BallBounce, at);
    if (fx) world().Destroy(fx, 2.0f);
    return fx;
}

void StadiumPresenter::GoalEffect(Vector3 at, engine::Quaternion rotation) {
    ParticleGallery* g = ParticleGallery::m_Main.get();
    if (!g) return;
    if (auto* fx = world().Instantiate(g->m_Goal, at, rotation)) world().Destroy(fx, 4.0f);
}

}  // namespace Gameplay
