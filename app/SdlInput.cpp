/*
 * Translates SDL's window, keyboard, mouse, touch and gamepad events into the engine's input
 * state, and names keys for display. PumpSdlEvents drains the queue once per call, showing each
 * event to the window first and then to ApplySdlEvent, which offers it to the gamepads before
 * handling it itself. Pointer positions are flipped from SDL's top-down rows to bottom-up ones on
 * the way. Key labels go the other way, from a KeyCode back to a scancode, through the same
 * mapping that reads the keys.
 */
#include "app/SdlInput.h"

#include <utility>

namespace toop {

namespace {

using engine::KeyCode;

// The other keys the game reads, by scancode.
// clang-format off
constexpr std::pair<SDL_Scancode, KeyCode> kOtherKeys[] = {
    {SDL_SCANCODE_0, KeyCode::Alpha0},         {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Return},  {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_SPACE, KeyCode::Space},      {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},          {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow}, {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},   {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus}, {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift}, {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl}, {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_F1, KeyCode::F1},            {SDL_SCANCODE_F11, KeyCode::F11},
    {SDL_SCANCODE_F12, KeyCode::F12},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},    {SDL_SCANCODE_MINUS, KeyCode::Minus},
};
// clang-format on

// The physical key, whatever letter the active layout gives it. KeyCode names
// keys after their position on a US keyboard.
KeyCode MapScancode(SDL_Scancode s) {
    // Relies on the letters being consecutive in both enums: SDL's C is two past A, so it becomes
    // KeyCode::A + 2. The digit ranges below work the same way.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    // Keypad 0 comes after 9 in SDL's order, so it is in the table instead.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
    for (const auto& [scancode, key] : kOtherKeys)
        if (scancode == s) return key;
    return KeyCode::None;
}

// Inverts MapScancode by trying every scancode, so a key added there needs no second table. Where
// two scancodes share a KeyCode the lower one wins: Return gives the main Return key, not keypad
// Enter.
SDL_Scancode ScancodeOf(KeyCode k) {
    for (int s = SDL_SCANCODE_UNKNOWN + 1; s < SDL_NUM_SCANCODES; ++s)
        if (MapScancode(static_cast<SDL_Scancode>(s)) == k) return static_cast<SDL_Scancode>(s);
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

std::string SdlKeyLabel(KeyCode key) {
    SDL_Scancode s = ScancodeOf(key);
    // Without a video subsystem SDL knows no layout: the US names then.
    const char* name = s != SDL_SCANCODE_UNKNOWN && SDL_WasInit(SDL_INIT_VIDEO)
                           ? SDL_GetKeyName(SDL_GetKeyFromScancode(s))
                           : "";
    // An empty name from SDL also falls back to the engine's own.
    return name && *name ? name : engine::KeyName(key);
}

// The result means quit, not handled, so an event the pads have taken returns false.
bool ApplySdlEvent(const SDL_Event& e, engine::Input& input, int w, int h, SdlGamepads* pads) {
    if (pads && pads->Apply(e, input)) return false;
    switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                input.SetFocusLost();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            input.SetFocusLost();
            break;
        case SDL_QUIT:
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // While a key is held the system sends repeated key-downs; only the first one counts.
            if (e.key.repeat) break;
            KeyCode k = MapScancode(e.key.keysym.scancode);
            if (k != KeyCode::None) input.SetKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            // In a window 720 high, SDL's row 0 becomes 720 and row 700 becomes 20.
            input.SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Left is 0, right is 1, and the middle and any extra buttons share 2.
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes in before the button, so the press belongs to the place of this
            // event even if no motion came before it.
            input.SetMousePosition({static_cast<float>(e.button.x), static_cast<float>(h - e.button.y)});
            input.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fingers as fractions of the window. In 1280x720, a touch at 0.25, 0.25
            // becomes 320, 540.
            engine::Vector2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
            auto phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                         : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
            input.SetTouch(static_cast<int>(e.tfinger.fingerId), p, phase);
            break;
        }
        default:
            break;
    }
    return false;
}

bool PumpSdlEvents(engine::Window& window, engine::Input& input, SdlGamepads* pads) {
    int w = 0, h = 0;
    // Read once, so all events of one call are converted with the same size.
    SDL_GetWindowSize(window.sdlWindow(), &w, &h);
    bool closed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window.HandleEvent(e);
        // The loop goes on after a quit, so the rest of the queue still reaches the input state.
        if (ApplySdlEvent(e, input, w, h, pads)) closed = true;
    }
    return closed;
}

}  // namespace toop
