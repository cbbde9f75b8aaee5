/*
 * Creates the effect objects of a scene: two full-screen covers, each on its own canvas with the
 * component that drives it, and a separate object for the tween service.
 */
#include "scenes/SceneEffects.h"

#include "engine/core/World.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "uianim/BaseScriptAnim.h"
#include "uianim/FadeControl.h"
#include "uianim/ScreenLightEffect.h"

namespace toop {

namespace {

// A full-screen picture on a canvas of its own that never takes a press.
engine::UIImage* Cover(engine::World& w, const char* name, int order, engine::Color c) {
    // The returned image sits on a child of the canvas root, so callers reach the root through the
    // image's parent.
    engine::GameObject* root = engine::CreateCanvasRoot(w, name, order);
    engine::GameObject* img = engine::CreateStretched(w, std::string(name) + "Image", &root->transform());
    engine::UIImage* image = engine::AddImage(img, "", c);
    image->raycastTarget = false;
    return image;
}

}  // namespace

void AddSceneEffects(engine::World& w) {
    // The flash starts fully transparent, while the fade below starts as opaque black and hides
    // the scene until its alpha is lowered.
    engine::UIImage* flash = Cover(w, "ScreenLight", kScreenFlashSortingOrder, {1, 1, 1, 0});
    flash->gameObject().transform().parent()->gameObject().AddComponent<ScreenLightEffect>()->m_ScreenImage =
        flash;
    engine::UIImage* black = Cover(w, "SceneFade", kSceneFadeSortingOrder, {0, 0, 0, 1});
    black->gameObject().transform().parent()->gameObject().AddComponent<FadeControl>()->m_FadeImage = black;
    w.CreateGameObject("BaseScriptAnim")->AddComponent<BaseScriptAnim>();
}

}  // namespace toop
