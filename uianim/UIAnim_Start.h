#pragma once
// The element waits m_StartOffset away from its place and, m_Delay seconds of
// game time after its start (or on StartMove), eases back into it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class UIAnim_Start : public engine::Behaviour {
public:
    engine::Vector3 m_StartOffset;
    float m_Speed = 10;
    float m_Delay = 0;

    void Start() override;
    void Update() override;
    void StartMove();

private:
    engine::Vector3 origin_;
    float t_ = 0;
    bool ready_ = false, moving_ = false, warned_ = false;
};
