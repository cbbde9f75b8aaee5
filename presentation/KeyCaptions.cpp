/*
 * Turns keys and pad buttons into the short captions shown to players, and tracks which of the two
 * devices was used last. The caption functions keep no state; PadInUse keeps its memory in the
 * caller's flag, so separate screens can track it separately.
 */
#include "presentation/KeyCaptions.h"

namespace Gameplay {

using engine::GamepadButton;
using engine::KeyCode;

std::string KeyCaption(const engine::Input& in, KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow:
            return "جهت بالا";
        case KeyCode::DownArrow:
            return "جهت پایین";
        case KeyCode::LeftArrow:
            return "جهت چپ";
        case KeyCode::RightArrow:
            return "جهت راست";
        case KeyCode::Space:
            return "فاصله";
        case KeyCode::Return:
            return "اینتر";
        case KeyCode::Escape:
            return "اسکیپ";
        // Keys without a fixed word depend on the input's label, so the same key can read
        // differently from one call to the next.
        default:
            return in.KeyLabel(key);
    }
}

std::string PadButtonCaption(GamepadButton button) {
    switch (button) {
        case GamepadButton::South:
            return "A";
        case GamepadButton::East:
            return "B";
        case GamepadButton::West:
            return "X";
        case GamepadButton::North:
            return "Y";
        case GamepadButton::LeftShoulder:
            return "LB";
        case GamepadButton::RightShoulder:
            return "RB";
        case GamepadButton::LeftTrigger:
            return "LT";
        case GamepadButton::RightTrigger:
            return "RT";
        case GamepadButton::Start:
            return "Start";
        case GamepadButton::Back:
            return "Back";
        default:
            return engine::GamepadButtonName(button);
    }
}

// Call it each frame, since it looks only at presses that began in the current one; a frame
// without any leaves the flag as it was.
bool PadInUse(const engine::Input& in, bool& lastWasPad) {
    if (in.FirstGamepad() < 0) {
        // Unplugging clears the memory, so a pad plugged in again counts only after a button
        // press.
        lastWasPad = false;
        return false;
    }
    bool padPressed = false;
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        padPressed = padPressed || in.GetGamepadButtonDown(static_cast<GamepadButton>(b));
    // The pad is tested first, so it wins when both devices are pressed in one frame.
    if (padPressed)
        lastWasPad = true;
    else if (in.anyKeyDown())
        lastWasPad = false;  // a key, not a pad button, went down
    return lastWasPad;
}

}  // namespace Gameplay
