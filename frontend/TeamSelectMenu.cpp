/*
 * Prepares a friendly by choosing the opening kit of two browsers, switching the two-player flag
 * and handing both chosen kits on. Awake writes TeamNum into the panels, the panels then step it
 * on their own, and BtnNext reads it back into m_MatchTeams before the squad screen opens. The
 * flag lives in m_GameplayData, and the caption is derived from it.
 */
#include "frontend/TeamSelectMenu.h"

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "frontend/ScreenLinks.h"
#include "frontend/TeamSelectPanel.h"

using UI::TeamSelectPanel;

// Both browsers open on owned clubs, so that Next works without browsing:
// the user's side on the saved team, the opponent on the next owned kit.
void TeamSelectMenu::Awake() {
    if (!m_Contents) return;
    const int kits = static_cast<int>(m_Contents->m_Kits.size());
    const int user =
        TeamSelectPanel::OwnedKitOr(*m_Contents, m_DataStorage ? m_DataStorage->m_PlayerSavedTeam : 0);
    int opponent = user;
    // The search starts one past the user's kit and wraps: with 5 kits and user 3 it tries 4, 0,
    // 1, 2. When no other kit is owned, both sides keep the same one.
    for (int step = 1; step < kits; ++step) {
        int k = (user + step) % kits;
        if (TeamSelectPanel::KitOwned(*m_Contents->m_Kits[k])) {
            opponent = k;
            break;
        }
    }
    // TeamSelectPanel::Start displays whatever TeamNum holds, so these values must be in place
    // before it runs.
    if (m_TeamPanels[0]) m_TeamPanels[0]->TeamNum = user;
    if (m_TeamPanels[1]) m_TeamPanels[1]->TeamNum = opponent;
    // Every friendly set up here starts as one player's.
    if (m_GameplayData) m_GameplayData->m_TwoPlayers = false;
    ShowTwoPlayers();
}

void TeamSelectMenu::BtnTwoPlayers() {
    if (!m_GameplayData) return;
    m_GameplayData->m_TwoPlayers = !m_GameplayData->m_TwoPlayers;
    world().log.Write(std::string("TeamMenuUI: two players ") +
                      (m_GameplayData->m_TwoPlayers ? "on" : "off"));
    ShowTwoPlayers();
}

void TeamSelectMenu::ShowTwoPlayers() {
    if (!m_TwoPlayersText) return;
    const bool on = m_GameplayData && m_GameplayData->m_TwoPlayers;
    m_TwoPlayersText->text = engine::ToDisplayForm(on ? "دو نفره: روشن" : "دو نفره: خاموش");
}

void TeamSelectMenu::BtnBack() { UI::SwitchScreen("TeamMenuUI", "MainMenuUI"); }

void TeamSelectMenu::BtnNext() {
    if (m_GameplayData && m_TeamPanels[0] && m_TeamPanels[1])
        m_GameplayData->m_MatchTeams =
            ScriptableObjects::MakeIndexArray({m_TeamPanels[0]->TeamNum, m_TeamPanels[1]->TeamNum});
    UI::SwitchScreen("TeamMenuUI", "SquadUI");
}
