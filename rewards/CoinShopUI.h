#pragma once
// The coin shop: tabbed packs, the free-coin video offer (which shares its
// counter and timer with the main menu), and arrows for the scrolling packs.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class UIImage;
}  // namespace engine
namespace ScriptableObjects {
class DataStorage;
}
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

    void Update() override;

    void BtnCoinPack(int num);
    void ResetClickFreeCoin();
    void BtnClose();
};
