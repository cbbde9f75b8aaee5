#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// Ball templates "Ball1".."Ball4", "LandPoint", "Team" and the effect templates.
void RegisterMatchTemplates(engine::World& world, GameAssets& assets);

}  // namespace toop
