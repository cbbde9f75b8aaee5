#pragma once
#include "engine/core/World.h"
#include "rewards/RewardTimerLengths.h"
#include "scenes/GameAssets.h"

namespace toop {

using rewards::kFreeCoinVideoHours;
using rewards::kRandomBoxVideoHours;
using rewards::kRewardWheelVideoHours;

// The menu scene's reward timers: TimeRewardControls and, in this order, the
// random box, reward wheel and free-coin video timers.
void AddRewardTimers(engine::World& world, GameAssets& assets);

}  // namespace toop
