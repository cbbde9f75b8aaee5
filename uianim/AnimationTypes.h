#pragma once
// Kinds of the one-shot entrance (UIAnimation) and of the idle loop
// (UIAnimationLoop). SlideOut and Shrink, Shake and Spin are accepted and
// animate nothing.

enum class AnimationTypes { SlideInRight = 0, SlideInLeft = 1, SlideOut = 2, Grow = 3, Shrink = 4, Spin = 5 };

enum class UIAnimationLoopTypes { Scale = 0, Alpha = 1, Shake = 2, Rotate = 3, Spin = 4 };
