/*
 * Adds goal replays to an existing screen: a player on the screen object, a start button in its
 * window and a bar with a caption and a skip button. The bar hangs from the screen and not from
 * the window, because the window is hidden while a replay plays.
 */
#include "scenes/HighlightsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "presentation/HighlightPlayer.h"
#include "scenes/ScreenKit.h"

namespace toop {

void AddHighlights(engine::World& w, engine::GameObject& screen, engine::Transform* window,
                   engine::GameObject* backdrop) {
    auto* player = screen.AddComponent<Gameplay::HighlightPlayer>();
    // Both buttons capture this by value and test it at each click, so an empty reference makes
    // the click do nothing.
    engine::Ref<Gameplay::HighlightPlayer> ref = player;
    // The backdrop goes too, so that it does not darken the replay.
    player->m_HideWhilePlaying = {&window->gameObject(), backdrop};
    player->m_HighlightsButton = kit::TextButton(w, window, "BtnHighlights", "تکرار گل‌ها",
                                                 kit::kOrange, {0.5f, 0.5f}, {190, 70}, {-265, -70}, [ref] {
                                                     if (ref) ref->BtnHighlights();
                                                 });
    engine::GameObject* bar =
        engine::CreateUIObject(w, "HighlightBar", &screen.transform(), {0.5f, 0}, {760, 124}, {0, 80});
    kit::Sliced(bar, "ui.panel", engine::Color{0.08f, 0.1f, 0.18f, 0.85f});
    player->m_HighlightBar = bar;
    player->m_Caption = kit::Label(w, &bar->transform(), "HighlightCaption", "", 34, {1, 0.5f}, {460, 116},
                                   {-250, 0}, kit::kGold);
    // With maxSize equal to the label's own size of 34, fitting can only shrink the text.
    player->m_Caption->bestFit = true;  // two lines: which goal, then the scorer and the score
    player->m_Caption->maxSize = 34;
    player->m_Caption->lineSpacing = 0.85f;
    kit::TextButton(w, &bar->transform(), "BtnSkipHighlight", "بعدی", kit::kBlue, {0, 0.5f}, {200, 70},
                    {120, 0}, [ref] {
                        if (ref) ref->BtnSkipHighlight();
                    });
}

}  // namespace toop
