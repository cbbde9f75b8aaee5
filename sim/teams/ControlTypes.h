/*
 * Two int32_t enums with fixed values for control kind and input device.
 */
#pragma once
#include <cstdint>

namespace Gameplay {

enum class ControlTypes : int32_t { None = 0, AI = 1, Player = 2 };
enum class ControlInputTypes : int32_t { None = 0, Touch = 1, Keyboard = 2, Joy1 = 3, Joy2 = 4 };

}  // namespace Gameplay
