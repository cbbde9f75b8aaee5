#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterCupScreen(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "OfflineCupUI");
}

}  // namespace toop::menu
