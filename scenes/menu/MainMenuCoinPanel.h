#pragma once
// The coin counter that menu screens carry in a corner (behaviour CoinPanel):
// a dark pill with the coin icon, the balance and a "+" button
// ("ShowCoinShopUI_<tab>") that opens the coin shop on that tab; under it a
// second pill, "GemPanel", with the gems.
#include "engine/core/Math.h"
#include "scenes/GameAssets.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace toop::menu {

// A 250 x 80 panel named "CoinPanel", centred at `pos` from `anchor` of `parent`.
engine::GameObject* AddCoinPanel(engine::World& w, engine::Transform* parent, GameAssets& assets,
                                 engine::Vector2 anchor, engine::Vector2 pos, int shopTab = 1);

}  // namespace toop::menu
