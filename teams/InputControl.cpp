#include "teams/InputControl.h"

#include <cmath>

#include "data/ControlBindings.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/GameControl.h"
#include "teams/Joystick.h"
#include "teams/TeamControl.h"

using engine::GamepadButton;
using engine::KeyCode;
using engine::Vector3;
using ScriptableObjects::ControlActions;
using ScriptableObjects::ControlBindings;

namespace Gameplay {

engine::Ref<InputControl> InputControl::m_Current;

namespace {
constexpr ControlActions kButtonActions[4] = {ControlActions::Pass, ControlActions::Shoot,
                                              ControlActions::Sprint, ControlActions::Cross};
// The face buttons in the order of the four action buttons; the right
// shoulder and trigger sprint too.
constexpr GamepadButton kFaceButtons[4] = {GamepadButton::South, GamepadButton::East, GamepadButton::West,
                                           GamepadButton::North};
constexpr int kSprint = 2;
constexpr ControlActions kPowerActions[2] = {ControlActions::Power1, ControlActions::Power2};
// The shoulder buttons that do not sprint use the powers.
constexpr GamepadButton kPowerButtons[2] = {GamepadButton::LeftShoulder, GamepadButton::LeftTrigger};

const ControlBindings& Defaults() {
    static const ControlBindings d;
    return d;
}

TeamControl* UserSide() {
    GameControl* gc = GameControl::m_Main.get();
    return gc ? gc->Team1 : nullptr;
}

bool IsPadType(ControlInputTypes t) { return t == ControlInputTypes::Joy1 || t == ControlInputTypes::Joy2; }
}  // namespace

void InputControl::Update() {
    // A button is only ever reported for the frame in which it was read.
    ButtonDown = {};
    ButtonPressed = {};
    PowerPressed = {};
    PadUnplugged = false;
    FollowGamepads();
    if (m_IsAndroid)
        UpdateTouch();
    else
        UpdateKeyboard();
    UpdateGamepad();
    UpdateButtonCaptions();
}

// Joy1 and Joy2 name the first and second slot; any other input type takes
// the first pad that is plugged in, so a second pad never steers side 1.
int InputControl::PadForSide(const TeamControl* side) const {
    const engine::Input& in = world().input;
    ControlInputTypes t = side ? side->InputType : ControlInputTypes::None;
    if (t == ControlInputTypes::Joy1) return in.GamepadConnected(0) ? 0 : -1;
    if (t == ControlInputTypes::Joy2) return in.GamepadConnected(1) ? 1 : -1;
    return in.FirstGamepad();
}

void InputControl::FollowGamepads() {
    const engine::Input& in = world().input;
    TeamControl* side = UserSide();
    ControlInputTypes fallback = m_IsAndroid ? ControlInputTypes::Touch : ControlInputTypes::Keyboard;
    if (m_PadInUse >= 0 && in.GamepadRemoved(m_PadInUse)) {
        PadUnplugged = true;
        world().log.Write("InputControl: pad " + std::to_string(m_PadInUse + 1) + " unplugged");
        if (side && IsPadType(side->InputType)) side->InputType = fallback;
    }
    for (int pad = 0; pad < 2; ++pad) {
        if (!in.GamepadAdded(pad) || !side) continue;
        // A pad plugged in takes side 1 unless side 1 is on another pad still plugged in.
        if (IsPadType(side->InputType) && PadForSide(side) >= 0 && PadForSide(side) != pad) continue;
        side->InputType = pad == 0 ? ControlInputTypes::Joy1 : ControlInputTypes::Joy2;
        world().log.Write("InputControl: pad " + std::to_string(pad + 1) + " takes side 1");
    }
    m_PadInUse = PadForSide(side);
}

void InputControl::UpdateTouch() {
    Joystick* stick = Joystick::GeneralJoystick.get();
    if (!stick || !stick->IsShown()) return;
    Vector3 d = stick->LeftStick ? stick->LeftStick->StickDirection : Vector3{};
    MoveDirection = Vector3{d.x, 0, d.y}.normalized();
    for (int i = 0; i < 4; ++i) {
        const JoystickButton* b = stick->Button(i);
        ButtonDown[i] = b && b->Hold;
        ButtonPressed[i] = b && b->Pressed;
    }
}

void InputControl::UpdateKeyboard() {
    const engine::Input& in = world().input;
    const ControlBindings& c = m_Controls ? *m_Controls : Defaults();
    Vector3 d;
    // Up wins over down, left over right.
    if (in.GetKey(c.Key(ControlActions::MoveUp)))
        d.z += 1;
    else if (in.GetKey(c.Key(ControlActions::MoveDown)))
        d.z -= 1;
    if (in.GetKey(c.Key(ControlActions::MoveLeft)))
        d.x -= 1;
    else if (in.GetKey(c.Key(ControlActions::MoveRight)))
        d.x += 1;
    MoveDirection = d.normalized();
    for (int i = 0; i < 4; ++i) {
        ButtonDown[i] = in.GetKey(c.Key(kButtonActions[i]));
        ButtonPressed[i] = in.GetKeyDown(c.Key(kButtonActions[i]));
    }
    for (int i = 0; i < 2; ++i) PowerPressed[i] = in.GetKeyDown(c.Key(kPowerActions[i]));
}

// The pad adds to what the keys or the touch controls gave. Its direction is
// full speed beyond the dead zone, as the touch stick's is: whatever the
// device reports, the result has length 1 or 0.
void InputControl::UpdateGamepad() {
    const engine::Input& in = world().input;
    int pad = m_PadInUse;
    if (pad < 0) return;
    const ControlBindings& c = m_Controls ? *m_Controls : Defaults();
    float deadZone = std::isfinite(c.m_PadDeadZone) ? c.m_PadDeadZone : ControlBindings::kDefaultDeadZone;
    engine::Vector2 s = in.gamepadStick(pad);
    Vector3 stick;
    if (std::isfinite(s.x) && std::isfinite(s.y)) {
        float length = std::hypot(s.x, s.y);
        if (length > deadZone && length > 1e-5f) stick = {s.x / length, 0, s.y / length};
    }
    Vector3 dpad;
    if (in.GetGamepadButton(GamepadButton::DPadUp, pad))
        dpad.z += 1;
    else if (in.GetGamepadButton(GamepadButton::DPadDown, pad))
        dpad.z -= 1;
    if (in.GetGamepadButton(GamepadButton::DPadLeft, pad))
        dpad.x -= 1;
    else if (in.GetGamepadButton(GamepadButton::DPadRight, pad))
        dpad.x += 1;
    Vector3 pads = stick + dpad;
    if (pads.sqrMagnitude() >= 1e-10f) MoveDirection = (MoveDirection + pads.normalized()).normalized();
    for (int i = 0; i < 4; ++i) {
        ButtonDown[i] = ButtonDown[i] || in.GetGamepadButton(kFaceButtons[i], pad);
        ButtonPressed[i] = ButtonPressed[i] || in.GetGamepadButtonDown(kFaceButtons[i], pad);
    }
    for (GamepadButton b : {GamepadButton::RightShoulder, GamepadButton::RightTrigger}) {
        ButtonDown[kSprint] = ButtonDown[kSprint] || in.GetGamepadButton(b, pad);
        ButtonPressed[kSprint] = ButtonPressed[kSprint] || in.GetGamepadButtonDown(b, pad);
    }
    for (int i = 0; i < 2; ++i)
        PowerPressed[i] = PowerPressed[i] || in.GetGamepadButtonDown(kPowerButtons[i], pad);
}

void InputControl::UpdateButtonCaptions() {
    GameControl* gc = GameControl::m_Main.get();
    m_ShowAttackCaptions = gc && gc->PlayerTeam && gc->PlayerTeam->Attack;
    Joystick* stick = Joystick::GeneralJoystick.get();
    if (!stick) return;
    for (int i = 0; i < 4; ++i)
        if (engine::Text* caption = stick->JoyButtonTexts[i])
            caption->text =
                m_ShowAttackCaptions ? stick->m_ButtonAttackStrings[i] : stick->m_ButtonDefenceStrings[i];
}

}  // namespace Gameplay
