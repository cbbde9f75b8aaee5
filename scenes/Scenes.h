#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// Registers every scene ("Splash", "MainMenu", "Court1", "Court2", "Court3"
// the training match "Soccer_Scene_1" and the renderer's gallery
// "GalleryStadium") and every object and screen template of the game.
void RegisterGame(engine::World& world, GameAssets& assets);

}  // namespace toop
