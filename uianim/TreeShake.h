#pragma once
// A tree in the wind: rocks slowly about its forward axis, each tree from its
// own random point of the swing.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class TreeShake : public engine::Behaviour {
public:
    float arc = 0;

    void Start() override;
    void Update() override;

private:
    engine::Quaternion rotation_;
};
