#pragma once
// Sways the object about its starting place along m_Axis (local position).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SwingLinear : public engine::Behaviour {
public:
    float m_Speed = 1;
    float m_Radius = 1;
    engine::Vector3 m_Axis = engine::Vector3::up();
    engine::Vector3 m_InitPosition;  // remembered at start

    void Start() override;
    void Update() override;
};
