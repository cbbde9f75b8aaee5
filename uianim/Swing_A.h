#pragma once
// Moves the object to and fro along Axis, Radius long, at an even pace
// (world position): a linear ping-pong about where it started.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Swing_A : public engine::Behaviour {
public:
    float Speed = 1;  // legs per second
    float Lerp = 0;
    int Direction = 1;
    engine::Vector3 InitPosition;  // remembered at start
    engine::Vector3 Axis = engine::Vector3::up();
    float Radius = 1;

    void Start() override;
    void Update() override;
};
