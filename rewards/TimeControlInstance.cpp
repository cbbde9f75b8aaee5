/*
 * Measures one reward period against the date-time clock and keeps its start in the store. Start
 * loads or invents that start, Update compares it with the current time, and Reset begins a new
 * period. Every path that moves the start also saves it, so a restart of the game continues the
 * same period. At the end the timer either calls OnTimeReached and starts over, or raises
 * m_ReachedEnd and leaves it up until Reset.
 */
#include "rewards/TimeControlInstance.h"

#include <cmath>
#include <variant>

#include "engine/core/WholeNumber.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "rewards/DateTimeText.h"
#include "rewards/TimeRewardControls.h"

namespace {
constexpr double kTenDays = 10 * 86400.0;
}

// Prefers the date-time shared by the scene's controls and falls back on the world's clock where
// there are none.
double TimeControlInstance::Now() const {
    TimeRewardControls* c = TimeRewardControls::m_Main.get();
    return c ? c->m_DateNow : world().time.dateTime;
}

void TimeControlInstance::Start() {
    const double now = Now();
    std::optional<double> start;
    if (const engine::StoreValue* stored = m_Store ? m_Store->Find(m_Title) : nullptr) {
        if (const std::string* text = std::get_if<std::string>(stored)) {
            m_TimeString = *text;
            start = rewards::ParseDateTime(m_TimeString);
            if (!start)
                world().log.Write("TimeControlInstance: the time stored under " + m_Title +
                                  " does not parse; the period starts as if 10 days ago");
        } else {
            world().log.Write("TimeControlInstance: stored \"" + m_Title + "\" holds " +
                              engine::DescribeStoreValue(*stored) +
                              ", not a date-time text; the period starts as if 10 days ago");
        }
    }
    if (!start) {
        // A timer with no usable start is put far enough back that any period under ten days is
        // already over: a 3-hour offer is ready on the first run.
        start = now - kTenDays;
        m_TimeString = rewards::FormatDateTime(*start);
    }
    m_StartTime = *start;
    // Comes before Save, so a start in the future is corrected in the store as well.
    StartNoLaterThan(now);
    Save();
    m_DelayTime = world().time.time;
}

// A period stored as starting later than now (the clock was set back, or the
// store was edited) starts now: no wait is ever longer than one period.
bool TimeControlInstance::StartNoLaterThan(double now) {
    if (m_StartTime <= now) return false;
    world().log.Write("TimeControlInstance: the period of " + m_Title + " starts at " +
                      rewards::FormatDateTime(m_StartTime) + ", later than now; it starts now");
    m_StartTime = now;
    m_DeltaTime = 0;
    return true;
}

double TimeControlInstance::LengthSeconds() const {
    if (m_HoursCount > 0) return m_HoursCount * 3600.0;
    if (m_DaysCount > 0) return m_DaysCount * 86400.0;
    if (m_MinutesCount > 0) return m_MinutesCount * 60.0;
    return 0;
}

void TimeControlInstance::Update() {
    // Nothing is measured during the first second after Start, so m_DeltaTime and m_ReachedEnd
    // keep their earlier values until then.
    if (world().time.time <= m_DelayTime + 1.0f) return;
    double now = Now();
    if (StartNoLaterThan(now)) Save();
    m_DeltaTime = now - m_StartTime;
    if (now <= m_StartTime + LengthSeconds()) return;
    if (m_AutoReset) {
        // One call however long the game was closed: ten hours away from a 3-hour timer gives one
        // call, and the next period starts now.
        if (OnTimeReached) OnTimeReached();
        m_ReachedEnd = false;
        m_StartTime = now;
        Save();
    } else {
        m_ReachedEnd = true;
    }
}

void TimeControlInstance::Reset() {
    m_ReachedEnd = false;
    m_StartTime = Now();
    // Cleared here so that TimeLeft reads a full period before the next Update.
    m_DeltaTime = 0;
    Save();
}

void TimeControlInstance::Save() {
    if (!m_Store) return;
    m_Store->SetString(m_Title, rewards::FormatDateTime(m_StartTime));
    m_Store->Flush();
}

// For a 3-hour timer, 75 minutes elapsed give 3 - 1 - 1 = 1 hour and 60 - 15 = 45 minutes. At 0
// elapsed the result is 2 hours and 60 minutes, carried to 3 hours. The length comes from
// m_HoursCount alone.
void TimeControlInstance::TimeLeft(int& hours, int& minutes) const {
    double elapsed = std::max(0.0, m_DeltaTime);
    const long long wholeMinutes = engine::TruncateToWhole<long long>(elapsed / 60.0);
    hours =
        engine::TruncateToWhole<int>(std::trunc(m_HoursCount) - static_cast<double>(wholeMinutes / 60) - 1);
    minutes = 60 - static_cast<int>(wholeMinutes % 60);
    if (minutes == 60) {  // a whole hour left reads as one more hour, never as "60 minutes"
        ++hours;
        minutes = 0;
    }
}

std::string WaitingTimeText(const TimeControlInstance& timer) {
    int h = 0, m = 0;
    timer.TimeLeft(h, m);
    // In display form, read from the right: "H hours and M minutes", a part that is 0 left out.
    const std::string hours = "ﺖﻋﺎﺳ " + std::to_string(h), minutes = "ﻪﻘﯿﻗﺩ " + std::to_string(m);
    // Tested first, so when both parts are 0 the text reads as 0 hours and is not left blank.
    if (m == 0) return hours;
    if (h == 0) return minutes;
    return minutes + " و " + hours;
}
