/*
 * Turns game time into a cycle progress that Update hands to the subclass as an angle. The
 * coroutine only changes m_Lerp; OnEnable starts it and OnDisable stops it.
 */
#include "uianim/LoopRoutineAnim.h"

#include <numbers>

#include "engine/core/Time.h"
#include "uianim/AnimWarning.h"

void LoopRoutineAnim::OnEnable() {
    if (DurationUsable()) m_LoopRoutine = StartCoroutine(Co_Loop());
}

void LoopRoutineAnim::OnDisable() {
    StopCoroutine(m_LoopRoutine);
    m_LoopRoutine = {};
}

bool LoopRoutineAnim::DurationUsable() {
    if (m_Duration > 0) return true;
    WarnOnce(*this, warned_, ClassName(), "has a duration of 0 or less; it does not loop");
    return false;
}

void LoopRoutineAnim::Update() {
    if (!DurationUsable()) return;  // the element keeps its pose
    // The routine ends when the duration drops to 0; this restarts it once the duration is usable
    // again.
    if (!IsRunning(m_LoopRoutine)) m_LoopRoutine = StartCoroutine(Co_Loop());
    Apply(4 * std::numbers::pi_v<float> * m_Lerp);
}

engine::Routine LoopRoutineAnim::Co_Loop() {
    m_Lerp = 0;
    co_await engine::WaitForSeconds{m_StartDelay};
    while (m_Duration > 0) {
        m_Lerp = 0;
        for (;;) {
            co_await engine::NextFrame{};
            // The duration may have changed during the wait, and the next line divides by it.
            if (!(m_Duration > 0)) break;
            m_Lerp += time().deltaTime / m_Duration;
            if (m_Lerp >= 1) break;
        }
        m_Lerp = 0;
        co_await engine::WaitForSeconds{m_LoopDelay};
    }
}
