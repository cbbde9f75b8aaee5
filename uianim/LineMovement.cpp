/*
 * Offsets the object from its starting point by a sine whose phase grows Speed radians per second.
 */
#include "uianim/LineMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void LineMovement::Start() { start_ = transform().position(); }

void LineMovement::Update() {
    Arc += Speed * time().deltaTime;
    transform().SetPosition(start_ + axis * (Raduis * std::sin(Arc)));
}
