#pragma once
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop {

// How long each video offer waits after it has paid (hours). The free-coin
// timer must be in hours: the time-left texts are worked out from them.
constexpr float kRandomBoxVideoHours = 3;
constexpr float kRewardWheelVideoHours = 6;
constexpr float kFreeCoinVideoHours = 3;

// The menu scene's reward timers: TimeRewardControls and, in this order, the
// random box, reward wheel and free-coin video timers.
void AddRewardTimers(engine::World& world, GameAssets& assets);

}  // namespace toop
