#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {
// The match's "Joystick" object: the floating stick on the left and the four
// round buttons on the right, drawn and read on the touch platform only.
void AddTouchControls(engine::World& world, GameAssets& assets);
}  // namespace toop
