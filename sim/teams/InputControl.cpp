#include "teams/InputControl.h"

#include <cmath>

#include "data/ControlBindings.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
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
engine::Ref<InputControl> InputControl::m_Second;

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

TeamControl* SideOf(int side) {
    GameControl* gc = GameControl::m_Main.get();
    if (!gc) return nullptr;
    return side == 1 ? gc->Team2 : gc->Team1;
}

// Side 2 is a person too: the match was set up for two players.
bool TwoPlayers() {
    TeamControl* second = SideOf(1);
    return second && second->ControlType == ControlTypes::Player;
}

bool IsPadType(ControlInputTypes t) { return t == ControlInputTypes::Joy1 || t == ControlInputTypes::Joy2; }
}  // namespace

void InputControl::Update() {
    // A button is only ever reported for the frame in which it was read.
    ButtonDown = {};
    ButtonPressed = {};
    PowerPressed = {};
    PadUnplugged = false;
    MoveDirection = {};
    if (m_Side == 1 && (m_IsAndroid || !TwoPlayers())) return;  // side 2 is the computer's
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
    TeamControl* side = SideOf(m_Side);
    if (!m_IsAndroid && TwoPlayers()) {
        FollowTwoPlayerPads(side);
        return;
    }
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

// Two players: the pads in slots 1 and 2 go one to each side; one pad alone
// goes to side 2, side 1 keeping the keyboard. A side without a pad plays on
// its key set and reads no pad, so the other side's pad never steers it.
void InputControl::FollowTwoPlayerPads(TeamControl* side) {
    const engine::Input& in = world().input;
    if (m_PadInUse >= 0 && in.GamepadRemoved(m_PadInUse)) {
        PadUnplugged = true;
        world().log.Write("InputControl: pad " + std::to_string(m_PadInUse + 1) + " unplugged");
    }
    const bool first = in.GamepadConnected(0), second = in.GamepadConnected(1);
    int pad = -1;
    if (first && second)
        pad = m_Side;
    else if (m_Side == 1 && (first || second))
        pad = first ? 0 : 1;
    if (pad != m_PadInUse && pad >= 0)
        world().log.Write("InputControl: pad " + std::to_string(pad + 1) + " takes side " +
                          std::to_string(m_Side + 1));
    m_PadInUse = pad;
    if (side)
        side->InputType = pad < 0 ? ControlInputTypes::Keyboard
                                  : (pad == 0 ? ControlInputTypes::Joy1 : ControlInputTypes::Joy2);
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
    const int set = m_Side;  // side 2 plays on the second key set
    if (in.GetKey(c.Key(ControlActions::MoveUp, set)))
        d.z += 1;
    else if (in.GetKey(c.Key(ControlActions::MoveDown, set)))
        d.z -= 1;
    if (in.GetKey(c.Key(ControlActions::MoveLeft, set)))
        d.x -= 1;
    else if (in.GetKey(c.Key(ControlActions::MoveRight, set)))
        d.x += 1;
    MoveDirection = d.normalized();
    for (int i = 0; i < 4; ++i) {
        ButtonDown[i] = in.GetKey(c.Key(kButtonActions[i], set));
        ButtonPressed[i] = in.GetKeyDown(c.Key(kButtonActions[i], set));
    }
    // The powers are side 1's: they come from the user's stock.
    if (m_Side == 0)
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
    if (m_Side == 0)
        for (int i = 0; i < 2; ++i)
            PowerPressed[i] = PowerPressed[i] || in.GetGamepadButtonDown(kPowerButtons[i], pad);
}

void InputControl::UpdateButtonCaptions() {
    if (m_Side != 0) return;  // the on-screen buttons are side 1's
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
