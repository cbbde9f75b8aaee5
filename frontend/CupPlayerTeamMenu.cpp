/*
 * Runs the choice of a side for a new offline cup. Awake picks the kit shown first, Update keeps
 * the start button and the unlock text in step with the panel, and BtnNext records the choice,
 * creates the cup, saves and changes screen.
 */
#include "frontend/CupPlayerTeamMenu.h"

#include "data/ClubUnlocks.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/ScreenLinks.h"
#include "frontend/TeamSelectPanel.h"

// The browser opens on the user's saved team when it is owned, so that a
// returning player starts the next cup with one tap.
void CupPlayerTeamMenu::Awake() {
    if (m_TeamPanel && m_Contents)
        m_TeamPanel->TeamNum = UI::TeamSelectPanel::OwnedKitOr(
            *m_Contents, m_DataStorage ? m_DataStorage->m_PlayerSavedTeam : 0);
}

void CupPlayerTeamMenu::Update() {
    if (m_NextButton && m_TeamPanel) m_NextButton->interactable = m_TeamPanel->ShownKitOwned();
    if (m_UnlockText && m_TeamPanel && m_Contents) {
        // A count of zero or less hides the text; with 3, it is shown and names three cup wins.
        const int wins = ScriptableObjects::CupWinsToUnlock(*m_Contents, m_TeamPanel->TeamNum);
        m_UnlockText->gameObject().SetActive(wins > 0);
        if (wins > 0) m_UnlockText->text = UnlockText(wins);
    }
}

std::string CupPlayerTeamMenu::UnlockText(int cupWins) {
    return engine::ToDisplayForm("پس از " + std::to_string(cupWins) +
                                 " قهرمانی در جام باز می‌شود");
}

void CupPlayerTeamMenu::BtnNext() {
    if (m_Started || !m_TeamPanel || !m_OfflineCup) return;
    const int n = m_TeamPanel->TeamNum;
    // Ownership is tested again here, so starting a cup does not rest on the button's state alone.
    // A refused tap leaves m_Started false and the menu usable.
    if (!m_TeamPanel->ShownKitOwned()) {
        world().log.Write("CupPlayerTeamMenu: kit " + std::to_string(n) + " is not owned; no cup started");
        return;
    }
    m_Started = true;
    // The team and the saved-data flag are set before CreateLeague and SaveData, so both calls run
    // with the new values.
    m_OfflineCup->m_PlayerTeamID = n;
    if (m_DataStorage) m_DataStorage->m_PlayerSavedTeam = n;
    m_OfflineCup->m_HaveSavedData = true;
    m_OfflineCup->CreateLeague();
    m_OfflineCup->SaveData();
    if (m_DataStorage) m_DataStorage->SaveData();  // the saved team is progress too
    UI::SwitchScreen("CupPlayerTeamUI", "OfflineCupUI");
}

void CupPlayerTeamMenu::BtnBack() { UI::SwitchScreen("CupPlayerTeamUI", "MainMenuUI"); }
