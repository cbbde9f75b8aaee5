/*
 * Start records the element's scale, rotation and colour, and Update applies a sine of timer to
 * those recorded values rather than to the current ones, so the loop does not drift and
 * ResetUIAnim can put them back. While an unfinished entrance is present, Update returns before
 * advancing timer, so the loop picks up from the phase it had.
 */
#include "uianim/UIAnimationLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "uianim/AnimWarning.h"
#include "uianim/UIAnimation.h"

void UIAnimationLoop::Start() {
    StartAnim = gameObject().GetComponent<UIAnimation>();
    hadEntrance_ = static_cast<bool>(StartAnim);
    UIImage = gameObject().GetComponent<engine::UIImage>();
    UIText = gameObject().GetComponent<engine::Text>();
    InitScale = transform().localScale();
    InitRotation = transform().localRotation();
    if (UIImage)
        InitColor = UIImage->color;
    else if (UIText)
        InitColor = UIText->color;
}

void UIAnimationLoop::Update() {
    if (!AnimEnable) return;
    // Waits for the entrance; one removed meanwhile no longer holds the loop.
    if (hadEntrance_ && StartAnim && StartAnim->Timer != 1) return;
    // With the factor 2 a full wave takes pi / Speed seconds, about 3.14 at Speed 1.
    timer += Speed * 2 * time().deltaTime;
    const float s = std::sin(timer);
    switch (AnimType) {
        case UIAnimationLoopTypes::Scale:
            transform().SetLocalScale(InitScale * (1 + Radius * s));
            break;
        case UIAnimationLoopTypes::Alpha:
            if (engine::UIImage* img = UIImage.get()) {
                engine::Color c = InitColor;
                // The alpha only dips below the recorded one: from 1 with Radius 0.1 it runs
                // between 1 and 0.8. The clamp catches a Radius large enough to push it under 0.
                c.a = std::clamp(InitColor.a + (s - 1) * Radius, 0.0f, 1.0f);
                img->color = c;
            } else {
                WarnOnce(*this, warned_, "UIAnimationLoop", "has no image to fade");
            }
            break;
        case UIAnimationLoopTypes::Rotate:
            transform().SetLocalRotation(
                InitRotation * engine::Quaternion::AngleAxis(Radius * s, engine::Vector3::forward()));
            break;
        case UIAnimationLoopTypes::Shake:
        case UIAnimationLoopTypes::Spin:
            break;
    }
}

void UIAnimationLoop::ResetUIAnim() {
    // timer and AnimEnable are left as they are, so an enabled loop poses the element again at its
    // next Update.
    transform().SetLocalScale(InitScale);
    transform().SetLocalRotation(InitRotation);
    if (engine::UIImage* img = UIImage.get()) img->color = InitColor;
}
