#pragma once
#include <SDL.h>

#include <string>

#include "app/SdlGamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace toop {
// Moves the window's pending events into the input state (the window itself
// follows resizes and F11). Returns true when the window was closed.
bool PumpSdlEvents(engine::Window& window, engine::Input& input, SdlGamepads* pads = nullptr);
// One event into the input state, for a window of w x h pixels (SDL's rows
// run top-down, the input's bottom-up). Returns true for a quit. A window
// that loses the focus or is minimised, or an application sent to the
// background, is the input's FocusLost.
bool ApplySdlEvent(const SDL_Event& e, engine::Input& input, int w, int h, SdlGamepads* pads = nullptr);
// Keys are read by physical position (scancode), so every keyboard layout
// plays the same; this names a key as the active layout prints it (the
// physical Z key is "ظ" on a Persian layout).
std::string SdlKeyLabel(engine::KeyCode key);
}  // namespace toop
