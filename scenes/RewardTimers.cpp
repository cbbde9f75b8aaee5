/*
 * Builds the menu scene's video reward timers as children of one controlling object, taking titles
 * and waiting times from a single table.
 */
#include "scenes/RewardTimers.h"

#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"

namespace toop {

void AddRewardTimers(engine::World& w, GameAssets& a) {
    engine::GameObject* root = w.CreateGameObject("TimeRewardControls");
    auto* controls = root->AddComponent<TimeRewardControls>();
    // Table order becomes the order of m_TimeInstances, so a new timer belongs at the end if
    // existing positions are to hold.
    const std::pair<const char*, float> timers[] = {{"time-random-reward-video", kRandomBoxVideoHours},
                                                    {"time-reward-wheel-video", kRewardWheelVideoHours},
                                                    {"time-free-coin-video", kFreeCoinVideoHours}};
    for (const auto& [title, hours] : timers) {
        engine::GameObject* obj = w.CreateGameObject(title, &root->transform());
        auto* t = obj->AddComponent<TimeControlInstance>();
        t->m_Title = title;
        t->m_HoursCount = hours;
        // The timers keep a pointer into the assets, which must therefore outlive the scene.
        t->m_Store = &a.store;
        controls->m_TimeInstances.push_back(t);
    }
}

}  // namespace toop
