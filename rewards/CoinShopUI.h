#pragma once
// The coin shop: tabbed packs, the free-coin video offer (which shares its
// counter and timer with the main menu), arrows for the scrolling packs, and
// the powers sold for gems.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UITextContents;

class CoinShopUI : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_FreeCoinBtn;
    engine::Ref<engine::Text> m_FreeCoinTxt;
    bool m_ClickedFreeCoin = false;
    std::array<engine::Ref<engine::UIImage>, 2> m_ScrollArrows;
    engine::Ref<engine::RectTransform> m_ScrollContent;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;
    std::string m_ReturnTo = "MainMenuUI";  // the screen the close button opens
    const ScriptableObjects::Contents* m_Contents = nullptr;
    std::vector<engine::Ref<engine::Text>> m_PowerStocks;  // the powers tab: the stock of each power
    engine::Ref<engine::Text> m_GemBalance;

    void Update() override;

    void BtnCoinPack(int num);
    // Buys one of power `num` for its price in gems, saved at once; short of
    // gems, a notice and nothing paid.
    void BtnBuyPower(int num);
    void ResetClickFreeCoin();
    void BtnClose();
};
