#pragma once
// The element pops up from nothing along the interface's shared grow curve.
#include "engine/core/Behaviour.h"

class UIData;

class UIAnimation_GrowIn : public engine::Behaviour {
public:
    UIData* m_UIData = nullptr;
    float m_AnimSpeed = 2;  // 1 / seconds

    void Start() override;
    void Update() override;

private:
    float t_ = 0;
    bool playing_ = false;
    bool warned_ = false;
};
