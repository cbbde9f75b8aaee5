#pragma once
// "TeamMenuUI": the two sides of a friendly, one club browser each. Element 0
// chooses side 1 (the user's), element 1 side 2 (the opponent). "BtnTwoPlayers"
// (not on a phone) makes side 2 a second person's.
#include <array>

#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class Contents;
class DataStorage;
class GameplayData;
}  // namespace ScriptableObjects
namespace engine {
class Text;
}
namespace UI {
class TeamSelectPanel;
}

class TeamSelectMenu : public engine::Behaviour {
public:
    std::array<UI::TeamSelectPanel*, 2> m_TeamPanels{};
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    // Where the browsers open: the user's saved team, and another owned kit for the opponent.
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;

    engine::Text* m_TwoPlayersText = nullptr;  // the toggle's caption, says on or off

    void Awake() override;
    void BtnBack();
    void BtnNext();
    void BtnTwoPlayers();

private:
    void ShowTwoPlayers();
};
