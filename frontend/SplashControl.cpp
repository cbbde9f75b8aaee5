/*
 * Shows the splash pictures in turn on the scene clock and then loads the next scene. Update
 * handles a skip first, then the timer, then the drawing; both ways out go through Leave, which
 * loads only once.
 */
#include "frontend/SplashControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "frontend/PortraitCard.h"
#include "uianim/FadeSystem.h"

engine::Rect SplashControl::PictureRect(engine::Vector2 screen, float aspect) {
    if (screen.x <= 0 || screen.y <= 0 || !(aspect > 0)) return {0, 0, screen.x, screen.y};
    // Examples at 16:9: a 2000 x 1000 screen gives height 1125 and y -62.5, so the top and bottom
    // are cut; an upright 900 x 1600 gives height 506.25, centred with bands above and below.
    const float cover = std::max(screen.x / aspect, screen.y), fit = std::min(screen.x / aspect, screen.y);
    const float height = UI::PortraitCard::TooNarrow(screen.x, screen.y) ? fit : cover,
                width = height * aspect;
    return {(screen.x - width) / 2, (screen.y - height) / 2, width, height};
}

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
        // Held at the second picture, so that it is still drawn until the next scene takes over.
        if (ScreenNum > 1) {
            ScreenNum = 1;
            Leave();
        }
    }
    // The timer above already runs in this skipped frame; only the drawing waits.
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        return;
    }
    // The picture of the moment over the screen; the fade draws above it later in the frame.
    if (ScreenNum < 0 || ScreenNum >= static_cast<int>(Screens.size())) return;
    engine::EventSystem& es = engine::EventSystem::Ensure(world());
    es.DrawTexture(PictureRect(es.screenPixels, m_PictureAspect), Screens[ScreenNum]);
}
