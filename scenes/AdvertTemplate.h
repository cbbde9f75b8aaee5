#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// The simulated provider's advert screen "AdvertUI", and the provider wired to
// show its adverts on it (in whichever scene asks for a video).
void RegisterAdvertScreen(engine::World& world, GameAssets& assets);

}  // namespace toop
