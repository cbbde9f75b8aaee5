/*
 * Steps through two pictures on a timer and loads the next scene when the timer runs out or the
 * user asks to skip. Start and each timer step restart the fade and StartTime, and Update draws
 * the picture that ScreenNum names. Both ways out go through Leave, whose flag keeps a skip and a
 * timeout from loading the scene twice.
 */
#include "frontend/SplashControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "uianim/FadeSystem.h"

void SplashControl::Start() {
    ScreenNum = 0;
    StartTime = time().time;
    if (FadeSystem* fade = FadeSystem::CurrentFadeSystem.get()) fade->StartFadeIn(kFadeSpeed);
}

bool SplashControl::SkipAsked() const {
    const engine::Input& in = world().input;
    if (in.anyKeyDown() || in.GetMouseButtonDown(0) || in.GetMouseButtonDown(1)) return true;
    for (const engine::Touch& t : in.touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

void SplashControl::Leave() {
    if (leaving_) return;  // the menu is asked for once
    leaving_ = true;
    world().LoadScene(m_NextScene);
}

void SplashControl::Update() {
    if (SkipAsked()) Leave();
    if (time().time - StartTime > kSecondsPerScreen) {
        ++ScreenNum;
        StartTime = time().time;
        if (FadeSystem* fade = FadeSystem::CurrentFadeSystem.get()) fade->StartFadeIn(kFadeSpeed);
        if (ScreenNum > 1) {
            // ScreenNum has just become 2, so it goes back to 1 to keep the second picture drawn
            // for as long as this scene still updates.
            ScreenNum = 1;
            Leave();
        }
    }
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        return;
    }
    // The picture of the moment over the whole screen; the fade draws above it later in the frame.
    if (ScreenNum < 0 || ScreenNum >= static_cast<int>(Screens.size())) return;
    engine::EventSystem& es = engine::EventSystem::Ensure(world());
    es.DrawTexture({0, 0, es.screenPixels.x, es.screenPixels.y}, Screens[ScreenNum]);
}
