#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// Ball templates "Ball1".."Ball4", "LandPoint", "Team" and the effect templates.
void RegisterMatchTemplates(engine::World& world, GameAssets& assets);
// The names of the ball templates, the only ones a catalogue ball may name.
const std::vector<std::string>& BallTemplateNames();

}  // namespace toop
