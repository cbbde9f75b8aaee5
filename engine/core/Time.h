#pragma once
// Clocks of the frame loop. Game time is scaled by timeScale; real time is not.
// In a headless run real time advances by the unscaled frame delta, so a run
// is reproducible; the date-time clock can be fixed by the runner.
#include <algorithm>
#include <cmath>

namespace engine {

struct Time {
    float time = 0;       // scaled game time, seconds
    float deltaTime = 0;  // scaled frame delta (the fixed step inside physics steps)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float realtimeSinceStartup = 0;
    float timeSinceLevelLoad = 0;  // scaled, since the active scene was loaded
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    int frameCount = 0;
    double dateTime = 0;  // seconds since 1970, for real-time reward timers; see ClampDateTime
    bool inFixedStep = false;

    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
    // The date-time clock's range: from 1970 to the end of year 9999, the last
    // year the four digits of a date-time's text form hold.
    static constexpr double kFirstDateTime = 0;
    static constexpr double kLastDateTime = 253402300799.0;  // 9999-12-31T23:59:59Z
};

// A date-time held within the clock's range, however far it was moved.
inline double ClampDateTime(double t) {
    return std::isnan(t) ? Time::kFirstDateTime : std::clamp(t, Time::kFirstDateTime, Time::kLastDateTime);
}

// The calendar day (UTC) of a date-time, as days since 1970-01-01: 0 to
// 2932896 within the clock's range.
inline int DaysSince1970(double dateTime) {
    return static_cast<int>(std::floor(ClampDateTime(dateTime) / 86400.0));
}

}  // namespace engine
