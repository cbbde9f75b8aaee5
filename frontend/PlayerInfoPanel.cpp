/*
 * Fills the footballer panel by reading m_PlayerData every frame, so assigning that pointer is
 * enough to switch footballer, and null clears the panel. Power supplies the values that Update
 * passes to the bars.
 */
#include "frontend/PlayerInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/PlayerPowersBar.h"

namespace UI {

float PlayerInfoPanel::Power(const ScriptableObjects::Player& p, int i, int32_t level) {
    // Content may give fewer than three bases; a missing one counts as 0.
    float base = i < static_cast<int>(p.m_PowerBase.size()) ? p.m_PowerBase[i] : 0.0f;
    // Level 0 is the bare base. A first attribute with base 0.5 at level 2 gives 0.5 + 0.05 * 2 =
    // 0.6. The sum is not clamped here; the bar limits its own fill.
    return base + kPowerPerLevel[i] * static_cast<float>(level);
}

void PlayerInfoPanel::Start() {
    if (engine::Button* b = m_UpgradeButton.get()) b->gameObject().SetActive(false);
}

void PlayerInfoPanel::Update() {
    const ScriptableObjects::Player* p = m_PlayerData;
    auto setText = [](engine::Ref<engine::Text>& t, const std::string& s) {
        if (t) t->text = s;
    };
    if (!p) {
        setText(m_PlayerName, "");
        setText(m_PlayerTechnique, "");
        setText(m_PlayerLevel, "");
        setText(m_LevelUpPrice, "");
        if (m_PlayerIcon) m_PlayerIcon->sprite.clear();
        for (auto& bar : m_PlayerPowerBars)
            if (bar) bar->Show(0, 0);
        return;
    }
    const int32_t level = p->m_ItemLevel;
    for (int i = 0; i < 3; ++i) {
        if (!m_PlayerPowerBars[i]) continue;
        float fill = Power(*p, i, level);
        m_PlayerPowerBars[i]->Show(fill, fill + kPowerPerLevel[i]);
    }
    setText(m_PlayerName, p->m_TitleFarsi);
    setText(m_PlayerTechnique, p->m_TechniqueTitle);
    setText(m_LevelUpPrice, std::to_string(UpgradePrice(level)));
    // Levels are stored from 0 but shown from 1: a stored 2 reads as 3, with an upgrade price of 5
    // * 2 + 5 = 15.
    setText(m_PlayerLevel, std::to_string(level + 1));
    if (m_PlayerIcon) m_PlayerIcon->sprite = p->m_Icon;
}

}  // namespace UI
