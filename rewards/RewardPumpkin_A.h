#pragma once
// One box of the random box screen: dark until it is activated, then lit; it
// opens to show the reward inside. Its two animations ("activate", "open")
// are played here, frame by frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class UIImage;
class ParticleSystem;
}  // namespace engine

class RewardPumpkin_A : public engine::Behaviour {
public:
    engine::Ref<engine::UIImage> m_MainImage;
    engine::Ref<engine::UIImage> m_RewardImage;
    engine::Ref<engine::GameObject> m_light;
    bool m_IsActivated = false;
    std::string m_Sound = "Click1";

    void Start() override;
    void Update() override;
    void ActivateReward(int type);
    void OpenReward();
    // The animator's triggers: "activate" and "open".
    void SetTrigger(const std::string& trigger);

    const std::string& lastTrigger() const { return m_LastTrigger; }

private:
    std::string m_LastTrigger;
    float m_Clock = -1;  // seconds into the running animation, -1 for none
};
