#include "scenes/ScreenMotion.h"

#include "engine/core/GameObject.h"
#include "uianim/ScreenEntrance.h"
#include "uianim/UIAnimLoop_RotateA.h"
#include "uianim/UIAnimationLoop.h"
#include "uianim/UIAnimation_GrowIn.h"
#include "uianim/UIAnimation_Spin.h"
#include "uianim/UiAnim_Loop_ScaleA.h"

namespace toop::motion {

UiAnim_Loop_ScaleA* Pulse(engine::GameObject* button) {
    auto* pulse = button->AddComponent<UiAnim_Loop_ScaleA>();
    pulse->m_Type = 2;
    pulse->m_StartDelay = 0.5f;
    return pulse;
}

UIAnimLoop_RotateA* Wobble(engine::GameObject* offer) {
    auto* wobble = offer->AddComponent<UIAnimLoop_RotateA>();
    wobble->m_Type = 0;
    wobble->m_Duration = 1.2f;
    wobble->m_LoopDelay = 1.8f;
    return wobble;
}

UIAnimationLoop* Breathe(engine::GameObject* element, float amount) {
    auto* loop = element->AddComponent<UIAnimationLoop>();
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
    auto* e = screenRoot->GetComponent<ScreenEntrance>();
    if (!e) e = screenRoot->AddComponent<ScreenEntrance>();
    e->m_Type = type;
    e->m_FlashScreen = flashScreen;
}

}  // namespace toop::motion
