/*
 * Builds the splash scene: a camera clearing to black, an event system, and one object each for
 * the frame rate, the picture sequence and the fades. SplashControl receives its two pictures in
 * the order listed.
 */
#include "scenes/SplashScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "frontend/FixFrameRate.h"
#include "frontend/SplashControl.h"
#include "scenes/art/SplashArt.h"
#include "uianim/FadeSystem.h"

namespace toop {

void BuildSplashScene(engine::World& w, GameAssets& a) {
    engine::GameObject* cam = w.CreateGameObject("MainCamera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->clearColor = {0, 0, 0, 1};
    engine::EventSystem::Ensure(w);
    w.CreateGameObject("FixFrameRate")->AddComponent<FixFrameRate>()->m_Platform = &a.platform;
    auto* splash = w.CreateGameObject("SplashControl")->AddComponent<SplashControl>();
    splash->Screens = {art::kSplashStudioTexture, art::kSplashTitleTexture};
    // The cast precedes the division, since whole-number sizes would lose the fraction: 16 / 9
    // would give 1, not 1.78.
    splash->m_PictureAspect = static_cast<float>(art::kSplashWidth) / art::kSplashHeight;
    w.CreateGameObject("FadeSystem")->AddComponent<FadeSystem>();
}

}  // namespace toop
