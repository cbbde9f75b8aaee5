#pragma once
// A side's input source: reads the user's keys (arrows and Z, X, C, S,
// 1 and 2 for the powers, unless rebound) and a gamepad on the desktop, or the
// on-screen stick and buttons on a phone, and publishes one move direction on
// the pitch, the state of four buttons and the two power keys. The scene has
// two: m_Current for side 1 and m_Second for side 2, which reads only when
// side 2 is a person too (the second key set and its own pad).
#include <array>

#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class ControlBindings;
}

namespace Gameplay {

class TeamControl;

class InputControl : public engine::Behaviour {
public:
    static engine::Ref<InputControl> m_Current;
    static engine::Ref<InputControl> m_Second;
    int m_Side = 0;  // 0 side 1, 1 side 2

    std::array<bool, 4> ButtonPressed{};  // went down in this frame
    std::array<bool, 4> ButtonDown{};     // held in this frame
    std::array<bool, 2> PowerPressed{};   // a power key went down in this frame (the two power slots)
    engine::Vector3 MoveDirection;        // (x, 0, z), length 1 or zero
    bool m_IsAndroid = false;             // the platform query, wired by the scene
    // The user's keys and the pad's dead zone; the defaults when not wired.
    const ScriptableObjects::ControlBindings* m_Controls = nullptr;
    // Which captions the on-screen buttons show: the attacking set while the
    // user's side attacks, the defending set otherwise.
    bool m_ShowAttackCaptions = true;
    // The pad that drove this side was unplugged in this frame (kept until the next update).
    bool PadUnplugged = false;
    int m_PadInUse = -1;  // the gamepad slot read last, -1 for none

    void Awake() override { m_Current = this; }
    void Update() override;

    void UpdateTouch();
    void UpdateKeyboard();
    void UpdateGamepad();
    void UpdateButtonCaptions();

private:
    void FollowGamepads();
    void FollowTwoPlayerPads(TeamControl* side);
    int PadForSide(const TeamControl* side) const;
};

}  // namespace Gameplay
