#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterTeamScreens(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "TeamMenuUI");
    RegisterStubScreen(world, "CupPlayerTeamUI");
}

}  // namespace toop::menu
