/*
 * Gives a newly opened screen its entrance by attaching an animation component to it at run time.
 * Enter settles the type and the target name, from the root's own component or else the caller's
 * fallback, and hands them to Play unless an animation is already there. Play then either fades
 * the whole root or animates one direct child.
 */
#include "uianim/ScreenEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "uianim/AlphaAnim.h"
#include "uianim/ScreenLightEffect.h"
#include "uianim/UIAnimation.h"
#include "uianim/UIData.h"

namespace {

engine::GameObject* DirectChild(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* c : root.transform().children())
        if (c->gameObject().name == name) return &c->gameObject();
    return nullptr;
}

void FadeIn(engine::GameObject& screen) {
    auto* group = screen.GetComponent<engine::CanvasGroup>();
    if (!group) group = screen.AddComponent<engine::CanvasGroup>();
    auto* fade = screen.GetComponent<AlphaAnim>();
    if (!fade) fade = screen.AddComponent<AlphaAnim>();
    fade->m_CanvasGroup = group;
    fade->StartFadeIn(true);
}

}  // namespace

void ScreenEntrance::Play(engine::GameObject& screen, ScreenEntrances type, const UIData* data,
                          const std::string& target) {
    if (type == ScreenEntrances::None) return;
    engine::GameObject* window = DirectChild(screen, target);
    // A missing window turns a slide or grow into a fade of the root; None has already returned,
    // so it never fades.
    if (type == ScreenEntrances::Fade || !window) return FadeIn(screen);
    auto* anim = window->AddComponent<UIAnimation>();
    const bool grow = type == ScreenEntrances::Grow;
    anim->AnimType = grow                                   ? AnimationTypes::Grow
                     : type == ScreenEntrances::SlideInLeft ? AnimationTypes::SlideInLeft
                                                            : AnimationTypes::SlideInRight;
    if (data) anim->AnimCurve = grow ? data->m_AnimInCurve_2 : data->m_AnimInCurve_1;
    // Comes after the type and curve are set, because the starting pose is prepared here, at once.
    anim->PrepareNow();
}

void ScreenEntrance::Enter(engine::GameObject& screen, ScreenEntrances fallback, const UIData* data) {
    const ScreenEntrance* own = screen.GetComponent<ScreenEntrance>();
    const std::string target = own ? own->m_Target : "Window";
    engine::GameObject* window = DirectChild(screen, target);
    const bool animatedAlready = screen.GetComponent<AlphaAnim>() || screen.GetComponent<UIAnimation>() ||
                                 (window && window->GetComponent<UIAnimation>());
    if (!animatedAlready) Play(screen, own ? own->m_Type : fallback, data, target);
    // Independent of the entrance: a screen of type None, or one that was already animated, can
    // still flash.
    if (own && own->m_FlashScreen)
        if (ScreenLightEffect* flash = ScreenLightEffect::m_Main.get()) flash->StartEffect();
}
