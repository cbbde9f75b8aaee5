#pragma once
// "CupPlayerTeamUI": the user's side for a new offline cup. Only an owned kit
// starts a cup; the others show a lock and the start button stays inactive.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
class LeagueControl_OfflineCup;
}  // namespace ScriptableObjects
namespace UI {
class TeamSelectPanel;
}

class CupPlayerTeamMenu : public engine::Behaviour {
public:
    UI::TeamSelectPanel* m_TeamPanel = nullptr;
    ScriptableObjects::LeagueControl_OfflineCup* m_OfflineCup = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;
    engine::Button* m_NextButton = nullptr;  // inactive while the shown kit is locked
    engine::Text* m_UnlockText = nullptr;    // on a locked kit: which cup win unlocks it

    void Awake() override;
    void Update() override;
    void BtnNext();
    void BtnBack();
    // "after N cup wins it unlocks", in display form.
    static std::string UnlockText(int cupWins);

private:
    bool m_Started = false;  // a second tap does not draw the cup again
};
