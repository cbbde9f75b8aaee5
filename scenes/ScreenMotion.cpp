/*
 * Attaches animation components to UI objects and writes their settings, with one function per
 * effect. Pulse and Wobble go through AddSet, which wraps the add in a world build, while the
 * others add the component and then write its fields directly. No state is kept here, so the
 * effect lives on the object passed in, which must not be null. Where a pointer is returned, the
 * caller can go on tuning or switching the component.
 */
#include "scenes/ScreenMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uianim/ScreenEntrance.h"
#include "uianim/UIAnimLoop_RotateA.h"
#include "uianim/UIAnimationLoop.h"
#include "uianim/UIAnimation_GrowIn.h"
#include "uianim/UIAnimation_Spin.h"
#include "uianim/UiAnim_Loop_ScaleA.h"

namespace toop::motion {

namespace {
// Adds T with its fields set before it is enabled (a loop starts its routine
// then), also when called outside a template's build.
template <class T, class Set>
T* AddSet(engine::GameObject* obj, Set set) {
    engine::World& w = obj->world();
    // BeginBuild has to come before AddComponent and EndBuild after the setter; otherwise a loop
    // could start its routine with default values.
    w.BeginBuild();
    T* c = obj->AddComponent<T>();
    set(*c);
    w.EndBuild();
    return c;
}
}  // namespace

UiAnim_Loop_ScaleA* Pulse(engine::GameObject* button) {
    return AddSet<UiAnim_Loop_ScaleA>(button, [](UiAnim_Loop_ScaleA& p) {
        p.m_Type = 2;
        p.m_StartDelay = 0.5f;
    });
}

UIAnimLoop_RotateA* Wobble(engine::GameObject* offer) {
    return AddSet<UIAnimLoop_RotateA>(offer, [](UIAnimLoop_RotateA& r) {
        r.m_Type = 0;
        r.m_Duration = 1.2f;
        r.m_LoopDelay = 1.8f;
    });
}

UIAnimationLoop* Breathe(engine::GameObject* element, float amount) {
    auto* loop = element->AddComponent<UIAnimationLoop>();
    // The amount becomes the Radius of a Scale loop, and Speed keeps the component's default,
    // unlike in Glow.
    loop->AnimType = UIAnimationLoopTypes::Scale;
    loop->Radius = amount;
    return loop;
}

UIAnimationLoop* Glow(engine::GameObject* image, float amount) {
    auto* loop = image->AddComponent<UIAnimationLoop>();
    loop->AnimType = UIAnimationLoopTypes::Alpha;
    loop->Radius = amount;
    loop->Speed = 1.5f;
    return loop;
}

void Spin(engine::GameObject* element, float degreesPerSecond) {
    element->AddComponent<UIAnimation_Spin>()->m_Speed = degreesPerSecond;
}

void GrowIn(engine::GameObject* element, UIData* data) {
    element->AddComponent<UIAnimation_GrowIn>()->m_UIData = data;
}

void EnterWith(engine::GameObject* screenRoot, ScreenEntrances type, bool flashScreen) {
    // An entrance already on the root is reused, so a second call replaces its type and flash
    // setting and does not stack another component.
    auto* e = screenRoot->GetComponent<ScreenEntrance>();
    if (!e) e = screenRoot->AddComponent<ScreenEntrance>();
    e->m_Type = type;
    e->m_FlashScreen = flashScreen;
}

}  // namespace toop::motion
