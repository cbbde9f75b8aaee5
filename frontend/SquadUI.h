#pragma once
// The squad screen: the four places of the saved squad, the list of every
// footballer (owned first), the information panel of the footballer at the
// selected place, buying footballers with coins and upgrading them.
//
// Every change of the squad, a purchase and an upgrade are saved at once, so
// leaving by Back, Next or the coin shop never loses what the screen showed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine

namespace UI {

class ItemListButton;
class PlayerInfoPanel;

class SquadUI : public engine::Behaviour {
public:
    static constexpr int kPlaces = 4;

    engine::Ref<engine::RectTransform> m_ItemsPanel;  // the scrolling parent of the list
    int32_t m_TeamPlayerSelectNum = 0;
    std::array<engine::Ref<engine::UIImage>, kPlaces> m_PlayerSelectButtons;
    std::array<std::string, 2> m_PlayerSelectBacks;  // [0] normal, [1] selected
    std::array<engine::Ref<engine::UIImage>, kPlaces> m_TeamPlayerImages;
    std::vector<engine::Ref<ItemListButton>> m_Buttons;
    int32_t m_ButtonCount = 0;
    int32_t m_TempItemsNum = 0;      // the footballer offered in the purchase panel
    std::string m_PlayerItemButton;  // template of one list entry
    engine::Ref<engine::UIImage> m_PurchasePlayerPanel;
    engine::Ref<PlayerInfoPanel> m_PlayerInfoPanel;
    bool m_PurchaseMode = false;  // the purchase panel has been opened on this screen
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ScriptableObjects::GameplayData* m_GameplayData = nullptr;
    UIGraphicContents* m_UIGraphicContents = nullptr;
    UITextContents* m_UITextContentsContents = nullptr;
    // The screen's own upgrade control (the information panel hides its
    // m_UpgradeButton): pressable while the footballer can still go up a level.
    engine::Ref<engine::Button> m_UpgradeLevelButton;
    engine::Ref<engine::Text> m_CoinsText;  // the balance, so that the user sees what a purchase can take

    void Start() override;
    void Update() override;

    void BtnSelectTeamPlayer(int32_t num);
    // A list entry: footballer `num` to the selected place, or on offer when not owned.
    bool SelectPlayer(int32_t num, int32_t num2);
    void PurchaseSoccerPanelPlayer();
    void BtnClosePlayerPanel();
    void BtnUpgradeLevel();
    void BtnBack();
    void BtnNext();

    // Catalogue indices in list order: owned footballers first, each group by m_ItemIndex.
    static std::vector<int32_t> ListOrder(const ScriptableObjects::Contents& contents);

private:
    void RefreshInfoPanel();
    void ShowSelectedPlace();
    void BuildList();
    void FillEntry(engine::GameObject& entry, const ScriptableObjects::Player& p);
    void NotEnoughCoins(int message, int picture, int coinShopTab);
    ScriptableObjects::Player* PlayerAt(int32_t index) const;  // none for an index outside the catalogue
    int32_t SquadAt(int place) const;                          // -1 when the squad has no such place
    bool Owned(int32_t index) const;
    void Save();
    void Note(const std::string& line) const;

    std::array<bool, kPlaces> m_ReportedPlace{};  // a bad saved index is logged once
};

}  // namespace UI
