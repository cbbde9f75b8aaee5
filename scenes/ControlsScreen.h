#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace toop {
struct GameAssets;
// The template "ControlsUI", opened over the main menu or the pause menu.
void RegisterControlsScreen(engine::World& world, GameAssets& assets);
// "BtnControls": a rounded button with a gamepad on it that opens "ControlsUI".
engine::GameObject* ControlsButton(engine::World& w, engine::Transform* parent, engine::Color colour,
                                   engine::Vector2 anchor, float size, engine::Vector2 pos);
}  // namespace toop
