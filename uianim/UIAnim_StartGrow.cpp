/*
 * StartGrow drops the scale to zero at once and Update raises it by 4 per second up to exactly
 * one, then leaves the scale alone.
 */
#include "uianim/UIAnim_StartGrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void UIAnim_StartGrow::StartGrow() {
    t_ = 0;
    growing_ = true;
    transform().SetLocalScale({});
}

void UIAnim_StartGrow::Update() {
    if (!growing_) return;
    t_ += 4 * time().deltaTime;
    if (t_ > 1) {
        transform().SetLocalScale(engine::Vector3::one());
        growing_ = false;
    } else {
        transform().SetLocalScale(engine::Vector3::one() * t_);
    }
}
