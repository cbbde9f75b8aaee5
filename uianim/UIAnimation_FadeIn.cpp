/*
 * Start remembers the image's colour, clears its alpha and sets playing_; Update then scales the
 * remembered alpha by t_ and finally writes the whole colour back. When Start refuses, the image
 * keeps its look.
 */
#include "uianim/UIAnimation_FadeIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "uianim/AnimWarning.h"

void UIAnimation_FadeIn::Start() {
    engine::UIImage* img = gameObject().GetComponent<engine::UIImage>();
    if (!img) return WarnOnce(*this, warned_, "UIAnimation_FadeIn", "has no image to fade");
    if (!(m_AnimSpeed > 0)) return WarnOnce(*this, warned_, "UIAnimation_FadeIn", "has a speed of 0 or less");
    color_ = img->color;
    t_ = 0;
    img->color.a = 0;
    playing_ = true;
}

void UIAnimation_FadeIn::Update() {
    if (!playing_) return;
    // Looked up again each frame, so an image removed midway ends the fade.
    engine::UIImage* img = gameObject().GetComponent<engine::UIImage>();
    if (!img) {
        playing_ = false;
        return;
    }
    t_ += m_AnimSpeed * time().deltaTime;
    if (t_ >= 1) {
        img->color = color_;
        playing_ = false;
    } else {
        img->color.a = t_ * color_.a;
    }
}
