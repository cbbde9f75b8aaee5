#pragma once
// One real-time reward timer: a period that starts when it is reset and ends
// after its length, counted on the date-time clock, so it runs on while the
// game is closed. The start of the period is kept in the store under the
// timer's title.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class KeyValueStore;
}

class TimeControlInstance : public engine::Behaviour {
public:
    std::string m_Title = "1";
    float m_DaysCount = 0;
    float m_HoursCount = 0;
    float m_MinutesCount = 0;
    bool m_ReachedEnd = false;
    bool m_AutoReset = false;
    double m_StartTime = 0;  // seconds since 1970
    double m_DeltaTime = 0;  // now minus m_StartTime, seconds
    std::string m_TimeString;
    float m_DelayTime = 0;
    std::function<void()> OnTimeReached;

    engine::KeyValueStore* m_Store = nullptr;  // wired by the scene

    void Start() override;
    void Update() override;
    // A new period from now, stored at once.
    void Reset();
    void Save();

    // The period's length in seconds: hours if set, else days, else minutes, else 0.
    double LengthSeconds() const;
    // The time a player reads on a waiting offer: H hours and M minutes, as
    // H = whole hours of the length - whole hours elapsed - 1 and
    // M = 60 - the minutes part of the elapsed time (elapsed time below 0
    // counts as 0), where 60 minutes carry into the hours.
    void TimeLeft(int& hours, int& minutes) const;

private:
    double Now() const;
    bool StartNoLaterThan(double now);
};

// What a waiting video offer shows: "H hours and M minutes" as the player
// reads it (display form, right to left).
std::string WaitingTimeText(const TimeControlInstance& timer);
