#include "uianim/UIAnimation_Spin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void UIAnimation_Spin::Update() {
    // Whole turns dropped, so the angle stays precise in a long session.
    const float deg = std::fmod(m_Speed * time().time, 360.0f);
    transform().SetLocalRotation(engine::Quaternion::AngleAxis(deg, engine::Vector3::forward()));
}
