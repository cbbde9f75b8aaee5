#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {
// The menu scene's screens: the names its screen manager knows, and their templates.
std::vector<std::string> MenuScreenNames();
void RegisterMenuScreens(engine::World& world, GameAssets& assets);
}  // namespace toop
