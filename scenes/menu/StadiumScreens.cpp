#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterStadiumScreens(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "StadiumUI");
    RegisterStubScreen(world, "StoreUI");
}

}  // namespace toop::menu
