/*
 * Looks up each side's kit through the match setup and copies its icon or title into the screen's
 * widgets, leaving a widget unchanged when a link is missing.
 */
#include "presentation/MatchScreenLinks.h"

#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace Gameplay {

// `side` must be a valid index into m_MatchTeams; only the kit index read from there is
// range-checked. The caller doesn't own the result.
const ScriptableObjects::Kit* MatchScreenData::Kit(int side) const {
    if (!m_Contents || !m_GameplayData || !m_GameplayData->m_MatchTeams) return nullptr;
    int index = (*m_GameplayData->m_MatchTeams)[side];
    if (index < 0 || index >= static_cast<int>(m_Contents->m_Kits.size())) return nullptr;
    return m_Contents->m_Kits[index].get();
}

void MatchScreenData::ShowLogo(engine::UIImage* image, int side) const {
    if (const auto* kit = Kit(side); kit && image) image->sprite = kit->m_Icon;
}

void MatchScreenData::ShowTitle(engine::Text* text, int side) const {
    // Tested before the kit lookup, so two-player names appear even without a kit.
    if (text && TwoPlayers()) {
        text->text = engine::ToDisplayForm(side == 0 ? "بازیکن ۱" : "بازیکن ۲");
        return;
    }
    if (const auto* kit = Kit(side); kit && text) text->text = kit->m_TitleFarsi;
}

bool MatchScreenData::TwoPlayers() const {
    return m_GameplayData && ScriptableObjects::IsTwoPlayerMatch(*m_GameplayData);
}

}  // namespace Gameplay
