#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {
// The scene's rewarded-video registry with one video object per request key.
void AddRewardedVideos(engine::World& world, GameAssets& assets, const std::vector<std::string>& keys);
// Starts the advertising provider with the application key (the setting
// TOOP_ADS_APP_KEY, else the game's own key); logs the outcome, never the key.
void InitialiseAdvertising(engine::World& world, GameAssets& assets);
}  // namespace toop
