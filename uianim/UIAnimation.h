#pragma once
// The one-shot entrance of an interface element: slides in from the right or
// left, grows from nothing or turns in from edge-on, once per StartAnimation.
// Progress moves a fixed step per frame (25 frames at Speed 1), so an
// entrance plays the same in a paused match; the start Delay waits in game time.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "uianim/AnimationTypes.h"

class UIAnimation : public engine::Behaviour {
public:
    static constexpr float kSlideDistance = 400;  // canvas units
    static constexpr float kStepPerFrame = 0.04f;
    static constexpr float kSpinStartDegrees = 90;  // edge-on

    float Timer = 0;  // progress 0..1
    engine::Vector3 InitPosition;
    engine::Vector3 InitScale = engine::Vector3::one();
    float Speed = 1;
    float Delay = 0;  // seconds of game time before the entrance starts
    engine::AnimationCurve AnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    AnimationTypes AnimType = AnimationTypes::SlideInRight;
    bool Play = false;
    bool AutoPlay = true;

    void Start() override;
    void Update() override;
    // (Re)starts the entrance from its beginning.
    void StartAnimation();
    // What Start does, done now: for an entrance added to a copy that is
    // already on screen, so that it never shows a frame in its final pose.
    void PrepareNow();

private:
    // False (logged once, the entrance finished at once) when the curve has
    // no keys or the speed cannot move the progress.
    bool CanAnimate();
    void SetStartPose();
    void Apply(float amount);
    bool prepared_ = false;
    bool warned_ = false;
};
