#pragma once
#include "engine/core/World.h"

namespace toop {

// The statistics button ("BtnStats") and its panel on the end-of-match window:
// a row per figure, side 1 on the left as on the score line.
void AddMatchStatsPanel(engine::World& world, engine::GameObject& screen, engine::Transform* window);

}  // namespace toop
