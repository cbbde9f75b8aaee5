#pragma once
// One kind of item to browse on the stadium screen and the store: the item's
// picture and title between two arrows, whether it is owned (and chosen) or
// its price, and a button to buy it (the same question and saved path as the
// match options) or to choose it as the one the match options open on.
// Buttons: "BtnPrev", "BtnNext", "BtnBuy", "BtnChoose" under the shelf's
// object ("Shelf_ball", "Shelf_stadium", "Shelf_floor", "Shelf_player").
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "frontend/ItemShop.h"

namespace engine {
class GameObject;
class Text;
class UIImage;
}  // namespace engine

namespace UI {

class ItemShelf : public engine::Behaviour {
public:
    ItemKind m_Kind = ItemKind::Ball;
    int m_Index = 0;
    std::string m_Screen;  // the screen the shelf is on: the coin shop's close brings it back
    engine::UIImage* m_Image = nullptr;
    engine::Text* m_Title = nullptr;
    engine::Text* m_Status = nullptr;  // the price, or "owned" / "chosen"
    engine::GameObject* m_BuyButton = nullptr;
    engine::GameObject* m_ChooseButton = nullptr;
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ShopTexts m_Texts;

    void Start() override;  // opens on the saved choice
    void Update() override;
    void BtnNext();  // stops at the last item
    void BtnPrev();  // stops at the first
    void BtnBuy();
    void BtnChoose();

    static std::string PriceText(int coins);  // display form
    static const std::string& OwnedText();
    static const std::string& ChosenText();

private:
    void Show();
    void Note(const std::string& line);
    engine::Ref<UIMessage_A> m_Box;  // the open question: a second tap opens no other
};

}  // namespace UI
