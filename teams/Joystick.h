#pragma once
// The on-screen stick and buttons of touch play. The match shows or hides it.
#include "engine/core/Behaviour.h"

class Joystick : public engine::Behaviour {
public:
    static engine::Ref<Joystick> GeneralJoystick;
    void Awake() override { GeneralJoystick = this; }
    bool IsShown() const { return m_Shown; }
    void SetShown(bool on) { m_Shown = on; ++m_ShowWrites; }
    int m_ShowWrites = 0;  // how often the flag was written

private:
    bool m_Shown = false;
};
