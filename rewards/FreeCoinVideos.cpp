/*
 * Keeps the count of free-coin videos and the waiting timer in step. FreeCoinVideoAvailable
 * answers from the count first and opens a new period when the wait is over; PayFreeCoinVideo asks
 * it again before paying, so a video that ends late cannot exceed the limit. The helpers prefer
 * the scene's timer and fall back on the start time stored as text.
 */
#include "rewards/FreeCoinVideos.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "rewards/DateTimeText.h"
#include "rewards/RewardTimerLengths.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"
#include "screens/UISystem.h"

namespace rewards {

namespace {

constexpr double kTenDays = 10 * 86400.0;

void Note(const ScriptableObjects::DataStorage& s, const std::string& line) {
    if (s.m_Log) s.m_Log->Write(line);
}

bool PeriodOver(const ScriptableObjects::DataStorage& s, double now) {
    // A timer in the scene decides alone; the stored start is worked out just when there is none.
    if (TimeControlInstance* t = TimeRewardControls::Find(kFreeCoinTimerKey)) return t->m_ReachedEnd;
    return now > FreeCoinPeriodStart(s, now) + kFreeCoinVideoHours * 3600.0;
}

// The scene's timer restarts (and stores its start); without one, the store's text.
void RestartTimer(ScriptableObjects::DataStorage& s, double now) {
    if (TimeControlInstance* t = TimeRewardControls::Find(kFreeCoinTimerKey)) {
        t->Reset();
        return;
    }
    if (s.m_Store) s.m_Store->SetString(kFreeCoinTimerKey, FormatDateTime(now));
}

}  // namespace

double FreeCoinPeriodStart(const ScriptableObjects::DataStorage& s, double now) {
    if (TimeControlInstance* t = TimeRewardControls::Find(kFreeCoinTimerKey)) return t->m_StartTime;
    std::optional<double> start =
        s.m_Store ? ParseDateTime(s.m_Store->GetString(kFreeCoinTimerKey, "")) : std::nullopt;
    return std::min(start.value_or(now - kTenDays), now);
}

bool FreeCoinVideoAvailable(ScriptableObjects::DataStorage& s, double now) {
    // While the count is below the limit the timer is not consulted and nothing is written.
    if (s.VideoCountSeen < kFreeCoinVideosPerPeriod) return true;
    if (!PeriodOver(s, now)) return false;
    Note(s, "ReachedEnd");
    // Holds the reset count, the restarted timer and the save together; stored apart, a count of 0
    // could meet an old timer.
    engine::KeyValueStore::Transaction commit(s.m_Store);
    s.VideoCountSeen = 0;
    RestartTimer(s, now);
    s.SaveData();
    return true;
}

bool PayFreeCoinVideo(ScriptableObjects::DataStorage& s, double now) {
    // Opened before the availability test, which may itself begin a new period, so that reset and
    // payment are stored together.
    engine::KeyValueStore::Transaction commit(s.m_Store);
    if (!FreeCoinVideoAvailable(s, now)) {
        Note(s, "free-coin video not paid: the four of this period are taken");
        return false;
    }
    // A negative stored count is treated as 0, so -2 becomes 1. A count of 3 becomes 4, which
    // restarts the timer on the next line.
    s.VideoCountSeen = std::max(s.VideoCountSeen, 0) + 1;
    if (s.VideoCountSeen >= kFreeCoinVideosPerPeriod) RestartTimer(s, now);
    s.AddCoins(kFreeCoinsPerVideo);
    s.SaveData();
    return true;
}

std::function<void()> FreeCoinVideoReward(ScriptableObjects::DataStorage* storage, const engine::World* world,
                                          std::function<void()> then) {
    // The clock is read when the video pays, not when it was offered, so the period that counts is
    // the one at payment. Storage and world are raw pointers and must live until then.
    return [storage, world, then] {
        if (!storage || !world || !PayFreeCoinVideo(*storage, world->time.dateTime)) return;
        UISystem::ShowCoinReward(kFreeCoinsPerVideo);
        if (then) then();
    };
}

}  // namespace rewards
