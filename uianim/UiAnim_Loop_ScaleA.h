#pragma once
// A button or badge that pulses: m_Type 0 widens, 1 stretches up, 2 does both
// (two waves per cycle, at rest 1 + m_Radius tall for types 1 and 2).
#include "uianim/LoopRoutineAnim.h"

class UiAnim_Loop_ScaleA : public LoopRoutineAnim {
public:
    float m_Radius = 0.06f;

protected:
    void Apply(float p) override;
    const char* ClassName() const override { return "UiAnim_Loop_ScaleA"; }
};
