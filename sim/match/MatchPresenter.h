#pragma once
// What a match shows and plays while its rules run: the camera's moves, the
// screens, the sounds and the particles. The rules ask for them here and know
// nothing of how they are carried out; the stadium scene adds the presenter
// that does. Without one (a test of the rules alone) a match plays the same,
// unseen and unheard.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Gameplay {

class MatchPresenter : public engine::Behaviour {
public:
    static engine::Ref<MatchPresenter> m_Main;

    void Awake() override { m_Main = this; }

    // The camera.
    virtual void CameraSettingsChanged() {}
    virtual void CameraIntroFlight() {}
    // Follows the ball again; `stopMoves` also ends a timed move under way.
    virtual void CameraFollowBall(bool stopMoves) {}
    virtual void CameraFollowScorer(engine::Transform* scorer) {}
    virtual void CameraOverFreeKick(engine::Vector3 spot) {}
    virtual void CameraToKickOff(engine::Vector3 ball) {}
    virtual void CameraShake(float seconds, float radius) {}
    // Whether a point shows in the match view of the given width over height.
    virtual bool InView(engine::Vector3 point, float aspect) const { return false; }

    // The match's screens, by name.
    virtual engine::GameObject* ShowScreen(const std::string& name) { return nullptr; }
    virtual void RemoveScreen(const std::string& name) {}
    virtual void RemoveScreen(engine::GameObject* screen) {}

    // Sounds by name, and the particles of a kick, a bounce and a goal. A
    // bounce's effect object is returned, so that the ball can set its volume.
    virtual void PlaySound(const std::string& name) {}
    virtual void KickEffect(engine::Vector3 at) {}
    virtual engine::GameObject* BounceEffect(engine::Vector3 at) { return nullptr; }
    virtual void GoalEffect(engine::Vector3 at, engine::Quaternion rotation) {}
};

// The running scene's presenter, or null.
inline MatchPresenter* Presenter() { return MatchPresenter::m_Main.get(); }

}  // namespace Gameplay
