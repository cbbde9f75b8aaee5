#pragma once
// Clocks of the frame loop. Game time is scaled by timeScale; real time is not.
// In a headless run real time advances by the unscaled frame delta, so a run
// is reproducible; the date-time clock can be fixed by the runner.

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
    double dateTime = 0;  // seconds since 1970, for real-time reward timers
    bool inFixedStep = false;

    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
};

}  // namespace engine
