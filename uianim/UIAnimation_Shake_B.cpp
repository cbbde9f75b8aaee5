/*
 * Scales evenly about one; with the defaults the size runs between 0.9 and 1.1.
 */
#include "uianim/UIAnimation_Shake_B.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void UIAnimation_Shake_B::Update() {
    transform().SetLocalScale(engine::Vector3::one() * (1 + m_Radius * std::sin(m_Speed * time().time)));
}
