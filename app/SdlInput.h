#pragma once
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace toop {
// Moves the window's pending events into the input state (the window itself
// follows resizes and F11). Returns true when the window was closed.
bool PumpSdlEvents(engine::Window& window, engine::Input& input);
}
