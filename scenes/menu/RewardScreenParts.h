#pragma once
// The reward screens of the menu scene.
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop::menu {

void RegisterRewardWheelScreen(engine::World& world, GameAssets& assets);  // "RewardWheelUI"
void RegisterRandomBoxScreen(engine::World& world, GameAssets& assets);    // "RandomBoxUI"
void RegisterRewardListScreens(engine::World& world,
                               GameAssets& assets);                     // "DailyRewardUI", "AchievementsUI"
void RegisterCoinShopScreen(engine::World& world, GameAssets& assets);  // "CoinShopUI"

}  // namespace toop::menu
