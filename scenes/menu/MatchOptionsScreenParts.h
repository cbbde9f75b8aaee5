#pragma once
// Pieces of the "MatchOptionsMenuUI" template that have a behaviour of their own.
#include "engine/core/Math.h"
#include "scenes/GameAssets.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace toop::menu {

// Title (typed order) and colour of a power, by PowerTypes slot.
const char* PowerTitle(int power);
engine::Color PowerColour(int power);
// The power choice: "BtnPower_0".."BtnPower_4" (each with "img-frame") and "BtnAdd".
void BuildPowerPanel(engine::World& w, engine::Transform* parent, engine::Vector2 pos, GameAssets& a);
// The two arrows of the draw animation, side by side.
void BuildDrawArrows(engine::World& w, engine::Transform* parent, engine::Vector2 anchor,
                     engine::Vector2 pos);

}  // namespace toop::menu
