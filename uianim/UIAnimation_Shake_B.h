#pragma once
// Throbs the element's size by m_Radius at m_Speed.
#include "engine/core/Behaviour.h"

class UIAnimation_Shake_B : public engine::Behaviour {
public:
    float m_Radius = 0.1f;
    float m_Speed = 10;

    void Update() override;
};
