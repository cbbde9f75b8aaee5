#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterSquadScreen(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "SquadUI");
}

}  // namespace toop::menu
