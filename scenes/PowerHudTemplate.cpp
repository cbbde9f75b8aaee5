/*
 * Adds the PowerHud component to an existing HUD root, then builds two power buttons and a notice
 * and stores them in its fields, all inactive and without text. The component keeps the address of
 * the controls in GameAssets, which must outlive it.
 */
#include "scenes/PowerHudTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FitWidth.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "presentation/PowerHud.h"
#include "scenes/GameAssets.h"
#include "scenes/ScreenKit.h"

using engine::Color;
using engine::GameObject;

namespace toop {

void AddPowerHud(engine::World& w, GameObject* hudRoot, GameAssets& a) {
    auto* hud = hudRoot->AddComponent<Gameplay::PowerHud>();
    hud->m_Controls = &a.controls;
    hud->m_IsAndroid = a.platform.isAndroid();
    // The button handlers hold this Ref and test it, so a press after the component is gone does
    // nothing.
    engine::Ref<Gameplay::PowerHud> ref(hud);
    // On the right edge above the touch buttons, clear of the scoreboard on any screen shape.
    for (int i = 0; i < 2; ++i) {
        // The buttons sit at y 130 and 20; with a height of 96 that leaves 14 between them.
        GameObject* b = kit::TextButton(w, &hudRoot->transform(), "BtnUsePower_" + std::to_string(i), "",
                                        Color{0.45f, 0.3f, 0.75f, 0.9f}, {1, 0.5f}, {170, 96},
                                        {-100, 130.0f - 110.0f * static_cast<float>(i)}, [ref, i] {
                                            if (ref) ref->BtnUsePower(i);
                                        });
        // Button, caption and the argument of BtnUsePower share the index i.
        hud->m_Buttons[i] = b;
        hud->m_Captions[i] = b->GetComponentInChildren<engine::Text>();
        b->SetActive(false);
    }
    // What a power did, under the scoreboard and the kick hint.
    GameObject* notice =
        engine::CreateUIObject(w, "PowerNotice", &hudRoot->transform(), {0.5f, 1}, {900, 64}, {0, -222});
    kit::Sliced(notice, "ui.panel", Color{0.2f, 0.12f, 0.35f, 0.88f})->raycastTarget = false;
    notice->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    // A child of the notice, so switching the panel off hides the words with it.
    hud->m_Notice = kit::Label(w, &notice->transform(), "PowerNoticeText", "", 34, {0.5f, 0.5f}, {860, 56},
                               {}, kit::kGold);
    hud->m_Notice->bestFit = true;
    hud->m_Notice->maxSize = 34;
    hud->m_NoticePanel = notice;
    notice->SetActive(false);
}

}  // namespace toop
