#pragma once
// "ControlsUI": the user's keys for the match's actions and the gamepad's dead
// zone. A rebind button waits for the next key pressed (Escape gives up, and
// otherwise closes the screen); every change is saved to the controls file at once.
#include <array>

#include "data/ControlBindings.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

class ControlsUI : public engine::Behaviour {
public:
    static constexpr float kDeadZoneStep = 0.05f;

    ScriptableObjects::ControlBindings* m_Controls = nullptr;
    std::array<engine::Text*, ScriptableObjects::kControlActionCount> m_KeyTexts{};
    engine::Text* m_DeadZoneText = nullptr;
    engine::GameObject* m_Prompt = nullptr;  // shown while a key is awaited
    int m_WaitingAction = -1;

    void Start() override { ShowBindings(); }
    void Update() override;

    void BtnRebind(int action);
    void BtnDeadZoneNext() { StepDeadZone(+1); }
    void BtnDeadZonePrev() { StepDeadZone(-1); }
    void BtnBack();

private:
    void StepDeadZone(int step);
    void Save();
    void ShowBindings();
    bool m_SkipThisFrame = false;  // the key that pressed the rebind button is not the new key
};
