#pragma once
// The element's image fades in from transparent to its own colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class UIAnimation_FadeIn : public engine::Behaviour {
public:
    float m_AnimSpeed = 2;  // 1 / seconds

    void Start() override;
    void Update() override;

private:
    engine::Color color_;
    float t_ = 0;
    bool playing_ = false;
    bool warned_ = false;
};
