#pragma once
// The names of keys and gamepad buttons, for what reads input and for what
// only stores or shows a binding.
#include <string>

namespace engine {

enum class KeyCode {
    None = 0,
    Return,
    Escape,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPlus,
    KeypadMinus,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F11,
    F12,
    PageUp,
    PageDown,
    Equals,
    Minus,  // Equals and Minus: the + and - keys of the main row
    Count
};
// Name as written in input scripts ("Return", "LeftArrow", "Z", "Keypad4", ...).
const char* KeyName(KeyCode k);
KeyCode KeyFromName(const std::string& name);  // KeyCode::None when unknown

// The triggers are axes on a pad; backends report them as buttons held past half way.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftTrigger,
    RightTrigger,
    Count
};
const char* GamepadButtonName(GamepadButton b);  // "South", "DPadUp", ...
bool GamepadButtonFromName(const std::string& name, GamepadButton& out);

}  // namespace engine
