#pragma once
// The element moves into its place from m_Offset away, along the interface's
// shared move curve.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class UIData;

class UIAnimation_MoveIn : public engine::Behaviour {
public:
    UIData* m_UIData = nullptr;
    float m_AnimSpeed = 2;  // 1 / seconds
    engine::Vector3 m_Offset;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 start_, end_;
    float t_ = 0;
    bool playing_ = false;
    bool warned_ = false;
};
