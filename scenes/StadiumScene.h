#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"
#include "scenes/StadiumLayouts.h"

namespace toop {

constexpr int kGroundLayer = 8;
constexpr int kBallLayer = 9;
constexpr int kPlayerLayer = 10;
// Downward acceleration of the match, units per second squared.
constexpr float kGravity = 9.81f;

// The scene's sound effects, played by name.
void AddSoundGallery(engine::World& world, GameAssets& assets);
void BuildStadiumScene(engine::World& world, GameAssets& assets, const StadiumLayout& layout);
// Reads saved progress once per run if no menu scene has done it yet, so that
// a match started straight in a stadium never saves defaults over it.
void EnsureProgressLoaded(GameAssets& assets);

}  // namespace toop
