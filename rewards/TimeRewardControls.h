#pragma once
// The menu scene's reward timers and the date-time they measure against.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class TimeControlInstance;

class TimeRewardControls : public engine::Behaviour {
public:
    static engine::Ref<TimeRewardControls> m_Main;

    double m_DateNow = 0;  // seconds since 1970, refreshed every frame
    // [0] random box video, [1] reward wheel video, [2] free-coin video.
    std::vector<TimeControlInstance*> m_TimeInstances;
    std::map<std::string, TimeControlInstance*> m_TimeList;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The timer of a title, or nullptr (no controls in the scene, or no such timer).
    static TimeControlInstance* Find(const std::string& title);
};
