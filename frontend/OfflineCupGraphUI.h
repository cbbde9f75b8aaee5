#pragma once
// "OfflineCupUI": the offline cup as a bracket of club logos with the user's
// place marked, and the way on: the next match, the prize after a won final,
// or a new cup after a defeat.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
class GameplayData;
class LeagueControl_OfflineCup;
}  // namespace ScriptableObjects

namespace UI {

class OfflineCupGraphUI : public engine::Behaviour {
public:
    static constexpr int kSlotCount = 15;  // 0-7 quarter-finals, 8-11 semis, 12-13 final, 14 winner
    static constexpr int kPrizeCoins = 200;

    engine::UIImage* ChartPlayerTeam = nullptr;  // the marker on the user's latest slot
    std::array<engine::UIImage*, kSlotCount> ChartTeamFlags{};
    std::array<engine::UIImage*, 2> TeamLogos{};  // the next match: [0] the user's side, [1] the opponent
    engine::UIImage* NextMatchBtn = nullptr;
    engine::UIImage* GetRewardBtn = nullptr;
    engine::UIImage* LostPanel = nullptr;
    engine::UIImage* NewLeagueButton = nullptr;
    engine::Text* m_UnlockNotice = nullptr;  // on a won cup: the club its prize unlocks
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::LeagueControl_OfflineCup* m_LeagueControl = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    // The question "new cup" asks before it ends the cup in the store
    // (display form, authored on the template).
    std::string m_NewCupQuestion;

    void Start() override;
    // Shows the cup's round lists, buttons and marker for the level reached.
    void UpdateBracket();

    void BtnNext();
    void BtnReward();
    // Asks first (a yes/no box); its "yes" ends the cup (ResetCup).
    void BtnResetCup();
    void ResetCup();
    void BtnBack();
    // "club X unlocks too", in display form, for a club title in display form.
    static std::string UnlockNotice(const std::string& clubTitle);

private:
    // Shows kit `kit` on a slot (grey for a round already played); a kit
    // outside the catalogue leaves the slot hidden, with a log line.
    void ShowKit(engine::UIImage* slot, int32_t kit, bool grey);
    void Leave();  // to the main menu
    // Set once a button has sent the screen on: a second tap in the same
    // frame (the screen closes at the frame's end) does nothing.
    bool m_Left = false;
};

}  // namespace UI
