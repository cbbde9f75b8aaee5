#include "app/SdlInput.h"

namespace toop {

namespace {

using engine::KeyCode;

// The physical key, whatever letter the active layout gives it. KeyCode names
// keys after their position on a US keyboard.
KeyCode MapScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
    switch (s) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_F1: return KeyCode::F1;
        case SDL_SCANCODE_F11: return KeyCode::F11;
        case SDL_SCANCODE_F12: return KeyCode::F12;
        default: return KeyCode::None;
    }
}

SDL_Scancode ScancodeOf(KeyCode k) {
    for (int s = SDL_SCANCODE_UNKNOWN + 1; s < SDL_NUM_SCANCODES; ++s)
        if (MapScancode(static_cast<SDL_Scancode>(s)) == k) return static_cast<SDL_Scancode>(s);
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

std::string SdlKeyLabel(KeyCode key) {
    SDL_Scancode s = ScancodeOf(key);
    // Without a video subsystem SDL knows no layout: the US names then.
    const char* name = s != SDL_SCANCODE_UNKNOWN && SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyName(SDL_GetKeyFromScancode(s))
                                                                                 : "";
    return name && *name ? name : engine::KeyName(key);
}

bool ApplySdlEvent(const SDL_Event& e, engine::Input& input, int w, int h) {
    switch (e.type) {
        case SDL_QUIT: return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            KeyCode k = MapScancode(e.key.keysym.scancode);
            if (k != KeyCode::None) input.SetKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            input.SetMousePosition({static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            input.SetMousePosition({static_cast<float>(e.button.x), static_cast<float>(h - e.button.y)});
            input.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            engine::Vector2 p{e.tfinger.x * w, (1 - e.tfinger.y) * h};
            auto phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                         : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
            input.SetTouch(static_cast<int>(e.tfinger.fingerId), p, phase);
            break;
        }
        default: break;
    }
    return false;
}

bool PumpSdlEvents(engine::Window& window, engine::Input& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdlWindow(), &w, &h);
    bool closed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window.HandleEvent(e);
        if (ApplySdlEvent(e, input, w, h)) closed = true;
    }
    return closed;
}

}  // namespace toop
