/*
 * Switches tabs by resetting every page and button, then lighting up the chosen one.
 */
#include "frontend/UITabControl.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"

namespace {

void Tint(engine::Button* b, engine::Color c) {
    if (!b) return;
    if (engine::Graphic* g = b->target()) g->color = c;
}

}  // namespace

// The number is checked against the pages; a bad one is logged and the current tab stays.
void UITabControl::SelectTab(int num) {
    if (num < 0 || num >= static_cast<int>(m_Tabs.size())) {
        world().log.Write("UITabControl: no tab " + std::to_string(num) + " on " + gameObject().name +
                          " (it has " + std::to_string(m_Tabs.size()) + ")");
        return;
    }
    const engine::Color grey{0.6f, 0.6f, 0.6f, 1};
    for (auto& page : m_Tabs)
        if (page) page->gameObject().SetActive(false);
    for (auto& b : m_TabButtons) Tint(b.get(), grey);
    if (engine::UIImage* page = m_Tabs[num].get()) page->gameObject().SetActive(true);
    // There may be fewer buttons than pages, so this index needs its own check.
    if (num < static_cast<int>(m_TabButtons.size())) Tint(m_TabButtons[num].get(), engine::Color::white());
    m_CurrentTab = num;
}
