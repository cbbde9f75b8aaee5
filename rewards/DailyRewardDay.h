#pragma once
// Which daily reward is today's. The very first opening of the main menu makes
// the first day record today's (quietly: a new player meets the menu first,
// and the rewards panel opens the daily rewards at any time). The first
// opening on each later calendar day (UTC, by the game's date-time clock)
// moves the saved day on to the next record (after the last one, back to the
// first, with every reward of the new round to take again) and asks for the
// daily rewards to be shown. A day earlier than the last one seen (a clock set
// back) is not new, and a last day later than today becomes today.
namespace engine {
class KeyValueStore;
}
namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects

namespace rewards {

// The store key of the last calendar day the menu was opened on (days since 1970).
constexpr const char* kLastDailyRewardDayKey = "DailyRewardLastDay";

// True when this is the first opening on a later day: the day has moved on and
// progress has been saved.
bool AdvanceDailyRewardDay(ScriptableObjects::DataStorage& storage, ScriptableObjects::Contents& contents,
                           engine::KeyValueStore& store, double dateTime);

}  // namespace rewards
