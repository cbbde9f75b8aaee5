#include "teams/InputControl.h"

#include "engine/core/World.h"
#include "match/GameControl.h"
#include "engine/ui/Text.h"
#include "teams/Joystick.h"
#include "teams/TeamControl.h"

using engine::KeyCode;
using engine::Vector3;

namespace Gameplay {

engine::Ref<InputControl> InputControl::m_Current;

namespace {
constexpr KeyCode kButtonKeys[4] = {KeyCode::Z, KeyCode::X, KeyCode::C, KeyCode::S};
}

void InputControl::Update() {
    // A button is only ever reported for the frame in which it was read.
    ButtonDown = {};
    ButtonPressed = {};
    if (m_IsAndroid)
        UpdateTouch();
    else
        UpdateKeyboard();
    UpdateButtonCaptions();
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
    Vector3 d;
    // Up wins over down, left over right.
    if (in.GetKey(KeyCode::UpArrow))
        d.z += 1;
    else if (in.GetKey(KeyCode::DownArrow))
        d.z -= 1;
    if (in.GetKey(KeyCode::LeftArrow))
        d.x -= 1;
    else if (in.GetKey(KeyCode::RightArrow))
        d.x += 1;
    MoveDirection = d.normalized();
    for (int i = 0; i < 4; ++i) {
        ButtonDown[i] = in.GetKey(kButtonKeys[i]);
        ButtonPressed[i] = in.GetKeyDown(kButtonKeys[i]);
    }
}

void InputControl::UpdateButtonCaptions() {
    GameControl* gc = GameControl::m_Main.get();
    m_ShowAttackCaptions = gc && gc->PlayerTeam && gc->PlayerTeam->Attack;
    Joystick* stick = Joystick::GeneralJoystick.get();
    if (!stick) return;
    for (int i = 0; i < 4; ++i)
        if (engine::Text* caption = stick->JoyButtonTexts[i])
            caption->text = m_ShowAttackCaptions ? stick->m_ButtonAttackStrings[i] : stick->m_ButtonDefenceStrings[i];
}

}  // namespace Gameplay
