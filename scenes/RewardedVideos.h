#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {
// The scene's rewarded-video registry with one video object per request key.
void AddRewardedVideos(engine::World& world, GameAssets& assets, const std::vector<std::string>& keys);
}
