#pragma once
#include "scenes/GameAssets.h"

namespace engine {
class World;
}

namespace toop {

// "Splash": the studio's mark and the title art, each out of black, then
// "MainMenu"; it also sets the target frame rate from the display.
void BuildSplashScene(engine::World& w, GameAssets& a);

}  // namespace toop
