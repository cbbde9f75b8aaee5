#pragma once
// Rocks the element in the screen's plane: m_Radius degrees at m_Speed.
#include "engine/core/Behaviour.h"

class UIAnimation_Shake_A : public engine::Behaviour {
public:
    float m_Radius = 10;
    float m_Speed = 10;

    void Update() override;
};
