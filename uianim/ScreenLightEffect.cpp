/*
 * StartEffect rewinds the timer and raises flashing_, which lets Update write the image's alpha on
 * each frame until the timer passes 1 and the flash switches itself off.
 */
#include "uianim/ScreenLightEffect.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "uianim/AnimWarning.h"

engine::Ref<ScreenLightEffect> ScreenLightEffect::m_Main;

void ScreenLightEffect::Awake() { m_Main = this; }

void ScreenLightEffect::StartEffect() {
    if (!m_ScreenImage) return WarnOnce(*this, warned_, "ScreenLightEffect", "has no screen image");
    t_ = 0;
    flashing_ = true;
}

void ScreenLightEffect::SetColor(engine::Color c) {
    if (!m_ScreenImage) return WarnOnce(*this, warned_, "ScreenLightEffect", "has no screen image");
    c.a = 0;
    m_ScreenImage->color = c;
}

void ScreenLightEffect::Update() {
    engine::UIImage* img = m_ScreenImage.get();
    if (!flashing_ || !img) return;
    t_ += 3 * time().deltaTime;
    if (t_ > 1) {
        img->color = {1, 1, 1, 0};
        flashing_ = false;
    } else {
        // Half a sine wave: 0 at t_ = 0, the peak of 0.6 at t_ = 0.5 and back to about 0 at t_ =
        // 1.
        img->color.a = 0.6f * std::sin(std::numbers::pi_v<float> * t_);
    }
}
