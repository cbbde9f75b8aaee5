/*
 * Brings an element from a starting pose to its final one along AnimCurve. PrepareNow, called
 * early or by Start, records the resting position and scale and, with AutoPlay, sets the starting
 * pose and schedules StartAnimation, which raises Play. Update then advances Timer and hands the
 * curve's value to Apply until Timer is 1, the value UIAnimationLoop waits for.
 */
#include "uianim/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "uianim/AnimWarning.h"

using engine::Quaternion;
using engine::Vector3;

void UIAnimation::Start() {
    // A second capture here would record the displaced starting pose as the resting one.
    if (!prepared_) PrepareNow();
}

void UIAnimation::PrepareNow() {
    prepared_ = true;
    Timer = 0;
    // Remembered whatever AutoPlay says, so that a later StartAnimation moves
    // the element from where the template put it.
    InitPosition = transform().localPosition();
    InitScale = transform().localScale();
    if (!AutoPlay) return;
    if (!CanAnimate()) return;
    // Without this the element would sit in its final pose during Delay and then jump.
    SetStartPose();
    Invoke([this] { StartAnimation(); }, Delay);
}

void UIAnimation::StartAnimation() {
    Timer = 0;
    if (!CanAnimate()) return;
    Play = true;
    // Works from InitPosition, not the current position, so a restart halfway through a slide does
    // not shift where it ends.
    SetStartPose();
}

bool UIAnimation::CanAnimate() {
    // Written as !(Speed > 0) so that a NaN speed is refused as well.
    const char* problem = AnimCurve.empty() ? "has an animation curve with no keys"
                          : !(Speed > 0)    ? "has a speed of 0 or less"
                                            : nullptr;
    if (!problem) return true;
    WarnOnce(*this, warned_, "UIAnimation", std::string(problem) + "; the entrance is skipped");
    Timer = 1;  // finished: a loop waiting for it goes on
    Play = false;
    return false;
}

void UIAnimation::SetStartPose() {
    switch (AnimType) {
        case AnimationTypes::SlideInRight:
            transform().SetLocalPosition(InitPosition + Vector3{kSlideDistance, 0, 0});
            break;
        case AnimationTypes::SlideInLeft:
            transform().SetLocalPosition(InitPosition - Vector3{kSlideDistance, 0, 0});
            break;
        case AnimationTypes::Grow:
            transform().SetLocalScale({});
            break;
        case AnimationTypes::Spin:
            transform().SetLocalRotation(Quaternion::AngleAxis(kSpinStartDegrees, Vector3::up()));
            break;
        case AnimationTypes::SlideOut:
        case AnimationTypes::Shrink:
            break;
    }
}

void UIAnimation::Update() {
    if (!Play) return;
    Timer += Speed * kStepPerFrame;
    if (Timer >= 1 - 1e-4f) {  // 25 steps of 0.04 make 1 give or take a float's rounding
        // Exactly 1, because UIAnimationLoop compares Timer with 1 for equality.
        Timer = 1;
        Play = false;
    }
    // The last step comes through here too, so the end pose is whatever the curve gives at 1.
    Apply(AnimCurve.Evaluate(Timer));
}

void UIAnimation::Apply(float c) {
    const float d = kSlideDistance;
    switch (AnimType) {
        case AnimationTypes::SlideInRight:
            // At c = 0 the element is 400 right of its place, at c = 0.5 it is 200 away, and at c
            // = 1 it has arrived.
            transform().SetLocalPosition({InitPosition.x + d - d * c, InitPosition.y, InitPosition.z});
            break;
        case AnimationTypes::SlideInLeft:
            transform().SetLocalPosition({InitPosition.x - d + d * c, InitPosition.y, InitPosition.z});
            break;
        case AnimationTypes::Grow:
            transform().SetLocalScale(InitScale * c);
            break;
        case AnimationTypes::Spin:
            transform().SetLocalRotation(
                Quaternion::AngleAxis(kSpinStartDegrees - kSpinStartDegrees * c, Vector3::up()));
            break;
        case AnimationTypes::SlideOut:
        case AnimationTypes::Shrink:
            break;
    }
}
