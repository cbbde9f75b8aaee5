#pragma once
// Turns the element in the screen's plane, m_Speed degrees per second of game time.
#include "engine/core/Behaviour.h"

class UIAnimation_Spin : public engine::Behaviour {
public:
    float m_Speed = 10;

    void Update() override;
};
