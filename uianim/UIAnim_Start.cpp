/*
 * Start shifts the element by the offset and schedules StartMove, which sets moving_ so that
 * Update brings it back. A refused speed leaves ready_ false, so StartMove does nothing and the
 * element keeps its place.
 */
#include "uianim/UIAnim_Start.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uianim/AnimWarning.h"

void UIAnim_Start::Start() {
    origin_ = transform().localPosition();
    // A speed that never brings it back would leave it out of place for good.
    if (!(m_Speed > 0)) return WarnOnce(*this, warned_, "UIAnim_Start", "has a speed of 0 or less");
    ready_ = true;
    transform().SetLocalPosition(origin_ + m_StartOffset);
    Invoke([this] { StartMove(); }, m_Delay);
}

void UIAnim_Start::StartMove() {
    if (!ready_) return;
    t_ = 0;
    moving_ = true;
}

void UIAnim_Start::Update() {
    if (!moving_) return;
    // The step shrinks as t_ nears 1; 1.1 rather than 1 keeps it above zero, so t_ does get there
    // and the move ends.
    t_ += time().deltaTime * m_Speed * (1.1f - t_);
    if (t_ >= 1) {
        transform().SetLocalPosition(origin_);
        moving_ = false;
    } else {
        transform().SetLocalPosition(engine::Lerp(origin_ + m_StartOffset, origin_, t_));
    }
}
