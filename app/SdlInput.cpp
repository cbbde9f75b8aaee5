#include "app/SdlInput.h"

#include <SDL.h>

namespace toop {

namespace {

engine::KeyCode MapKey(SDL_Keycode k) {
    using engine::KeyCode;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_F12: return KeyCode::F12;
        default: return KeyCode::None;
    }
}

}  // namespace

bool PumpSdlEvents(engine::Window& window, engine::Input& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdlWindow(), &w, &h);
    bool closed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window.HandleEvent(e);
        switch (e.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                engine::KeyCode k = MapKey(e.key.keysym.sym);
                if (k != engine::KeyCode::None) input.SetKey(k, e.type == SDL_KEYDOWN);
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
    }
    return closed;
}

}  // namespace toop
