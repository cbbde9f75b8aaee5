/*
 * Sets the local rotation outright from the clock, so it replaces any rotation the element had
 * before.
 */
#include "uianim/UIAnimation_Shake_A.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void UIAnimation_Shake_A::Update() {
    const float deg = m_Radius * std::sin(m_Speed * time().time);
    transform().SetLocalRotation(engine::Quaternion::AngleAxis(deg, engine::Vector3::forward()));
}
