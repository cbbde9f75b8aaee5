/*
 * Scales the element from zero to one: Start checks the curve and speed before setting playing_,
 * and Update evaluates the curve at t_ until t_ reaches 1.
 */
#include "uianim/UIAnimation_GrowIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uianim/AnimWarning.h"
#include "uianim/UIData.h"

void UIAnimation_GrowIn::Start() {
    const char* problem = !m_UIData                           ? "has no interface data for its curve"
                          : m_UIData->m_AnimInCurve_2.empty() ? "has an animation curve with no keys"
                          : !(m_AnimSpeed > 0)                ? "has a speed of 0 or less"
                                                              : nullptr;
    // playing_ stays false on this path, so Update returns before it would use null data or an
    // empty curve.
    if (problem) return WarnOnce(*this, warned_, "UIAnimation_GrowIn", problem);
    t_ = 0;
    transform().SetLocalScale({});
    playing_ = true;
}

void UIAnimation_GrowIn::Update() {
    if (!playing_) return;
    t_ += m_AnimSpeed * time().deltaTime;
    // With m_AnimSpeed 2 this is reached after about half a second.
    if (t_ >= 1) {
        transform().SetLocalScale(engine::Vector3::one());
        playing_ = false;
    } else {
        transform().SetLocalScale(engine::Vector3::one() * m_UIData->m_AnimInCurve_2.Evaluate(t_));
    }
}
