#pragma once
// Scrolls the texture of the object's first material by `delta` per second.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class MoveMaterial : public engine::Behaviour {
public:
    engine::Vector2 delta;

    void Update() override;

private:
    bool warned_ = false;
};
