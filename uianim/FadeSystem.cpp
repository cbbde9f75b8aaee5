/*
 * Keeps a black overlay's alpha and draws it as a screen-sized texture. StartFadeIn sets it to 1,
 * Update lowers it, and LateUpdate draws the value of the same frame until Fading ends.
 */
#include "uianim/FadeSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "uianim/AnimWarning.h"

engine::Ref<FadeSystem> FadeSystem::CurrentFadeSystem;

void FadeSystem::Awake() { CurrentFadeSystem = this; }

void FadeSystem::StartFadeIn(float fadeS) {
    if (!(fadeS > 0)) {  // it would stay black for good
        WarnOnce(*this, warned_, "FadeSystem", "was asked to fade at a speed of 0 or less");
        Fading = false;
        Alpha = 0;
        return;
    }
    FadeSpeed = fadeS;
    Alpha = 1;
    Fading = true;
}

void FadeSystem::Update() {
    if (!Fading) return;
    // A FadeSpeed of 2 clears the screen in half a second.
    Alpha -= FadeSpeed * time().deltaTime;
    if (Alpha <= 0) {
        Alpha = 0;
        Fading = false;
    }
}

void FadeSystem::LateUpdate() {
    if (!Fading) return;
    if (Image.empty()) return WarnOnce(*this, warned_, "FadeSystem", "has no texture to draw");
    engine::EventSystem& es = engine::EventSystem::Ensure(world());
    // The size is read anew for each draw, so the overlay follows the screen.
    es.DrawTexture({0, 0, es.screenPixels.x, es.screenPixels.y}, Image, {0, 0, 0, Alpha});
}
