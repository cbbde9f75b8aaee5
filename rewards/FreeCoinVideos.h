#pragma once
// The free-coin videos, whichever screen pays them (the main menu, the coin
// shop, the end of a match): 50 coins each, four per period. The fourth starts
// the waiting period (the free-coin timer restarts); once the timer has run
// out, the next look starts a new period (the count back to 0, the timer
// restarted). Each of these moves is one commit of the store with everything
// it changes.
#include <functional>

namespace engine {
class World;
}
namespace ScriptableObjects {
class DataStorage;
}

namespace rewards {

constexpr int kFreeCoinVideosPerPeriod = 4;
constexpr int kFreeCoinsPerVideo = 50;
constexpr const char* kFreeCoinTimerKey = "time-free-coin-video";

// True when a free-coin video may be paid now. A waiting period that is over
// starts a new one here (logged "ReachedEnd"). `now`: the date-time clock.
bool FreeCoinVideoAvailable(ScriptableObjects::DataStorage& storage, double now);

// Pays one free-coin video when one is available (+50 coins, the count + 1,
// the timer restarted by the fourth), saved in one commit; false, nothing
// paid, otherwise. The pop-up is the caller's.
bool PayFreeCoinVideo(ScriptableObjects::DataStorage& storage, double now);

// What a watched free-coin video pays, wherever the player is by then: one
// free-coin video into saved progress (PayFreeCoinVideo) and the coin pop-up.
// `then` (may be empty) runs after a payment.
std::function<void()> FreeCoinVideoReward(ScriptableObjects::DataStorage* storage, const engine::World* world,
                                          std::function<void()> then = nullptr);

// The start of the free-coin timer's period: the scene's timer when there is
// one, else the store's text (absent or unreadable: 10 days ago; later than
// now: now).
double FreeCoinPeriodStart(const ScriptableObjects::DataStorage& storage, double now);

}  // namespace rewards
