#pragma once
// The scene's input source: reads the arrow keys and Z, X, C, S on the desktop
// (or the on-screen stick and buttons on a phone) and publishes one move
// direction on the pitch and the state of four buttons.
#include <array>

#include "engine/core/Behaviour.h"

namespace Gameplay {

class InputControl : public engine::Behaviour {
public:
    static engine::Ref<InputControl> m_Current;

    std::array<bool, 4> ButtonPressed{};  // went down in this frame
    std::array<bool, 4> ButtonDown{};     // held in this frame
    engine::Vector3 MoveDirection;        // (x, 0, z), length 1 or zero
    bool m_IsAndroid = false;             // the platform query, wired by the scene
    // Which captions the on-screen buttons show: the attacking set while the
    // user's side attacks, the defending set otherwise.
    bool m_ShowAttackCaptions = true;

    void Awake() override { m_Current = this; }
    void Update() override;

    void UpdateTouch();
    void UpdateKeyboard();
    void UpdateButtonCaptions();
};

}  // namespace Gameplay
