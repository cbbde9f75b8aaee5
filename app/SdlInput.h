#pragma once
#include <SDL.h>

#include "engine/input/Input.h"

namespace toop {
// Moves the window's pending events into the input state. Returns true when
// the window was closed.
bool PumpSdlEvents(SDL_Window* window, engine::Input& input);
}
