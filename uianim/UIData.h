#pragma once
// The interface data asset's animation curves, shared by the entrance
// animations (the screen lists themselves live on each scene's UISystem).
#include "engine/anim/AnimationCurve.h"

class UIData {
public:
    // Moves: a quick start that settles softly with a hair of overshoot.
    engine::AnimationCurve m_AnimInCurve_1{{{0, 0, 0, 2.8f}, {0.7f, 1.04f, 0, 0}, {1, 1, 0, 0}}};
    // Grows: a pop that overshoots, dips back and settles.
    engine::AnimationCurve m_AnimInCurve_2{
        {{0, 0, 0, 3.6f}, {0.55f, 1.14f, 0, 0}, {0.8f, 0.97f, 0, 0}, {1, 1, 0, 0}}};
};
