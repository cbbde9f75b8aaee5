#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterMatchOptionsScreen(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "MatchOptionsMenuUI");
}

}  // namespace toop::menu
