#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// Names of the screens a match opens.
std::vector<std::string> MatchScreenNames();
// Registers the match screens' templates: each a canvas with its named buttons.
void RegisterMatchScreens(engine::World& world, GameAssets& assets);

}  // namespace toop
