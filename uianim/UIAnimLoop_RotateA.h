#pragma once
// An element that rocks (m_Type 0 or 1: ±10 degrees, two waves per cycle) or
// turns once round per cycle (m_Type 2), in the screen's plane.
#include "uianim/LoopRoutineAnim.h"

class UIAnimLoop_RotateA : public LoopRoutineAnim {
protected:
    void Apply(float p) override;
    const char* ClassName() const override { return "UIAnimLoop_RotateA"; }
};
