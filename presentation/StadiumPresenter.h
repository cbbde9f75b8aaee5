#pragma once
// Carries out what the match rules ask to be shown and played: the match
// camera's moves, the screen manager's screens, the sound gallery's sounds and
// the particle gallery's effects.
#include "match/MatchPresenter.h"

namespace Gameplay {

class StadiumPresenter : public MatchPresenter {
public:
    void CameraSettingsChanged() override;
    void CameraIntroFlight() override;
    void CameraFollowBall(bool stopMoves) override;
    void CameraFollowScorer(engine::Transform* scorer) override;
    void CameraOverFreeKick(engine::Vector3 spot) override;
    void CameraToKickOff(engine::Vector3 ball) override;
    void CameraShake(float seconds, float radius) override;
    bool InView(engine::Vector3 point, float aspect) const override;

    engine::GameObject* ShowScreen(const std::string& name) override;
    void RemoveScreen(const std::string& name) override;
    void RemoveScreen(engine::GameObject* screen) override;

    void PlaySound(const std::string& name) override;
    void KickEffect(engine::Vector3 at) override;
    engine::GameObject* BounceEffect(engine::Vector3 at) override;
    void GoalEffect(engine::Vector3 at, engine::Quaternion rotation) override;
};

}  // namespace Gameplay
