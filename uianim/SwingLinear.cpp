/*
 * Each frame places the object at its remembered start plus a sine of the clock, so no error
 * builds up.
 */
#include "uianim/SwingLinear.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void SwingLinear::Start() { m_InitPosition = transform().localPosition(); }

void SwingLinear::Update() {
    transform().SetLocalPosition(m_InitPosition + m_Axis * (m_Radius * std::sin(m_Speed * time().time)));
}
