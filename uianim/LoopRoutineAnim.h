#pragma once
// What the routine-driven loops (UiAnim_Loop_ScaleA, UIAnimLoop_RotateA)
// share: after m_StartDelay, cycles of m_Duration seconds separated by
// m_LoopDelay seconds at rest, all in game time. Each frame the subclass
// applies the cycle's progress m_Lerp (0 while waiting). Switching the
// component off freezes the element in its last pose; on again, the loop
// starts over with its start delay.
#include "engine/core/Behaviour.h"

class LoopRoutineAnim : public engine::Behaviour {
public:
    float m_Lerp = 0;
    float m_LoopDelay = 1;
    float m_Duration = 1;
    float m_StartDelay = 1;
    int m_Type = 0;
    engine::RoutineHandle m_LoopRoutine;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // p = 4π m_Lerp: two full waves per cycle.
    virtual void Apply(float p) = 0;
    virtual const char* ClassName() const = 0;

private:
    engine::Routine Co_Loop();
    bool DurationUsable();
    bool warned_ = false;
};
