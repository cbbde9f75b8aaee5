#pragma once
// What a player reads for a key or a pad button (logical Persian or the key's
// own letter): arrows and the named keys in Persian, letter keys as the
// active keyboard layout prints them; pad buttons by the letters printed on
// the common pads.
#include <string>

#include "engine/input/Input.h"

namespace Gameplay {

std::string KeyCaption(const engine::Input& in, engine::KeyCode key);
std::string PadButtonCaption(engine::GamepadButton button);

// Whether the player is on the pad: one is plugged in and the last press
// came from a pad rather than the keyboard. A behaviour keeps `lastWasPad`
// across frames (start it with whether a pad is plugged in).
bool PadInUse(const engine::Input& in, bool& lastWasPad);

}  // namespace Gameplay
