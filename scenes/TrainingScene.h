#pragma once
// The training match "Soccer_Scene_1", loaded from the main menu: the user's
// saved squad in the user's club against the next club of the catalogue, on
// the first stadium, 3 minutes with a half-time break and no goal limit. It
// pays no coins and never touches the cup.
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

inline constexpr const char* kTrainingSceneName = "Soccer_Scene_1";
inline constexpr int kTrainingMinutes = 3;

// Writes the training match into the match setup record.
void SetUpTrainingMatch(GameAssets& assets);
void BuildTrainingScene(engine::World& world, GameAssets& assets);

}  // namespace toop
