#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {
// The menu scene's screens. Until the full front end lands, "MainMenuUI" is a
// title with the way into a friendly in each stadium.
std::vector<std::string> MenuScreenNames();
void RegisterMenuScreens(engine::World& world, GameAssets& assets);
}
