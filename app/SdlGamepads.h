#pragma once
// Gamepads through SDL's game controller API: each pad plugged in (also those
// present at start) takes the next free slot of the input state, and leaves it
// when unplugged.
#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace toop {

class SdlGamepads {
public:
    SdlGamepads();  // starts SDL's game controller subsystem
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    bool ok() const { return ok_; }
    // A controller event into the input state; false for any other event.
    bool Apply(const SDL_Event& e, engine::Input& input);
    int openCount() const { return static_cast<int>(open_.size()); }

private:
    struct Open {
        SDL_JoystickID id;
        SDL_GameController* pad;
        int slot;
    };
    Open* Find(SDL_JoystickID id);
    bool ok_ = false;
    std::vector<Open> open_;
};

}  // namespace toop
