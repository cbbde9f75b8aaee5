/*
 * Keeps one date-time per frame for the timers to measure against, and finds timers by title.
 * Awake publishes the instance through m_Main, Start indexes the timers, and Find returns nullptr
 * while m_Main is empty.
 */
#include "rewards/TimeRewardControls.h"

#include "engine/core/World.h"
#include "rewards/DateTimeText.h"
#include "rewards/TimeControlInstance.h"

engine::Ref<TimeRewardControls> TimeRewardControls::m_Main;

void TimeRewardControls::Awake() {
    m_Main = this;
    m_DateNow = world().time.dateTime;
    world().log.Write("m_DateNow:  " + rewards::FormatDateTime(m_DateNow));
}

void TimeRewardControls::Start() {
    m_DateNow = world().time.dateTime;
    m_TimeList.clear();
    for (TimeControlInstance* t : m_TimeInstances)
        if (t && !m_TimeList.emplace(t->m_Title, t).second)
            world().log.Write("TimeRewardControls: two timers are titled " + t->m_Title +
                              "; the first is used");
}

void TimeRewardControls::Update() { m_DateNow = world().time.dateTime; }

TimeControlInstance* TimeRewardControls::Find(const std::string& title) {
    TimeRewardControls* c = m_Main.get();
    if (!c) return nullptr;
    auto it = c->m_TimeList.find(title);
    if (it != c->m_TimeList.end()) return it->second;
    // The scan also takes the first timer of a repeated title, so it agrees with the map, where
    // emplace keeps the first.
    for (TimeControlInstance* t : c->m_TimeInstances)  // before the first frame
        if (t && t->m_Title == title) return t;
    return nullptr;
}
