/*
 * Fades a black image by adding or subtracting the frame's game time to its alpha, which makes a
 * full fade last one second. The alpha itself is the progress; fading_ holds only the direction.
 * The start methods set the first alpha through Show, and Update does the rest.
 */
#include "uianim/FadeControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "uianim/AnimWarning.h"

engine::Ref<FadeControl> FadeControl::m_Current;

void FadeControl::Awake() { m_Current = this; }

void FadeControl::Start() {
    Show(false, 0);
    StartFadeIn();
}

void FadeControl::Show(bool on, float alpha) {
    engine::UIImage* img = m_FadeImage.get();
    if (!img) return WarnOnce(*this, warned_, "FadeControl", "has no fade image");
    img->SetEnabled(on);
    img->color = {0, 0, 0, alpha};
}

void FadeControl::StartFadeIn() {
    Show(true, 1);
    // Without an image the state stays None and Update has nothing to do.
    fading_ = m_FadeImage ? Fading::In : Fading::None;
}

void FadeControl::StartFadeOut() {
    Show(true, 0);
    fading_ = m_FadeImage ? Fading::Out : Fading::None;
}

void FadeControl::Update() {
    engine::UIImage* img = m_FadeImage.get();
    if (!img || fading_ == Fading::None) return;
    const float dt = time().deltaTime;
    if (fading_ == Fading::In) {
        float a = img->color.a - dt;
        if (a <= 0) {
            // The cleared image is disabled, whereas a finished fade-out stays enabled at full
            // black.
            Show(false, 0);
            fading_ = Fading::None;
        } else {
            img->color = {0, 0, 0, a};
        }
    } else {
        float a = img->color.a + dt;
        if (a >= 1) {
            a = 1;
            fading_ = Fading::None;
        }
        img->color = {0, 0, 0, a};
    }
}
