/*
 * Moves the element to the local position it had when Start ran, from m_Offset away: Start records
 * both ends, and Update advances t_ and places the element between them by the curve.
 */
#include "uianim/UIAnimation_MoveIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uianim/AnimWarning.h"
#include "uianim/UIData.h"

void UIAnimation_MoveIn::Start() {
    const char* problem = !m_UIData                           ? "has no interface data for its curve"
                          : m_UIData->m_AnimInCurve_1.empty() ? "has an animation curve with no keys"
                          : !(m_AnimSpeed > 0)                ? "has a speed of 0 or less"
                                                              : nullptr;
    if (problem) return WarnOnce(*this, warned_, "UIAnimation_MoveIn", problem);
    // Must be read before the element is shifted below, or the offset would become part of its
    // resting place.
    end_ = transform().localPosition();
    start_ = end_ + m_Offset;
    transform().SetLocalPosition(start_);
    t_ = 0;
    playing_ = true;
}

void UIAnimation_MoveIn::Update() {
    if (!playing_) return;
    t_ += m_AnimSpeed * time().deltaTime;
    if (t_ >= 1) {
        transform().SetLocalPosition(end_);
        playing_ = false;
    } else {
        transform().SetLocalPosition(engine::Lerp(start_, end_, m_UIData->m_AnimInCurve_1.Evaluate(t_)));
    }
}
