#pragma once
// How long each video offer waits after it has paid (hours). The free-coin
// timer must be in hours: the time-left texts are worked out from them.
namespace rewards {

constexpr float kRandomBoxVideoHours = 3;
constexpr float kRewardWheelVideoHours = 6;
constexpr float kFreeCoinVideoHours = 3;

}  // namespace rewards
