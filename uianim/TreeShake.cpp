/*
 * Start picks a random phase in arc; Update advances it and lays a sine swing of up to 10 degrees
 * over the rotation the tree started with.
 */
#include "uianim/TreeShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void TreeShake::Start() {
    rotation_ = transform().rotation();
    arc = static_cast<float>(world().random.Range(0, 40));
}

void TreeShake::Update() {
    arc += 0.5f * time().deltaTime;
    transform().SetRotation(rotation_ *
                            engine::Quaternion::AngleAxis(10 * std::sin(arc), engine::Vector3::forward()));
}
