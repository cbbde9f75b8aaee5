#pragma once
namespace engine {
class World;
}

namespace toop {
struct GameAssets;
// The template "ControlsUI", opened over the main menu or the pause menu.
void RegisterControlsScreen(engine::World& world, GameAssets& assets);
}  // namespace toop
