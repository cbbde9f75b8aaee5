#pragma once
// The footballers of a match scene: the outfield and goalkeeper templates with
// their body, the ground markers and the hair models, and the scene's
// footballer factory and input source.
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// Template names: "Footballer", "GoalKeeper", the three marker templates the
// catalogue names, and "Hair1".."Hair6". The footballers' debug labels are
// hidden unless the environment variable TOOP_DEBUG_LABELS is set to 1.
void RegisterFootballerTemplates(engine::World& world, GameAssets& assets);
// Adds the scene's PlayerCreator and InputControl objects; call it while
// building a match scene, before the match controller is created.
void AddFootballerServices(engine::World& world, GameAssets& assets);

}  // namespace toop
