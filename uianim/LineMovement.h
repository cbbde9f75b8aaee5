#pragma once
// Sways the object along `axis` about where it started (world position).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class LineMovement : public engine::Behaviour {
public:
    engine::Vector3 axis = engine::Vector3::forward();
    float Raduis = 2;
    float Speed = 1;
    float Arc = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 start_;
};
