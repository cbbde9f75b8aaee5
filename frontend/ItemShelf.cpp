/*
 * Lets the player page through one kind of item, buy it or make it the saved choice. The handlers
 * change m_Index or the stored data and then call Show(), which works out picture, texts and
 * buttons afresh from the catalogue and the storage. Update() does the same each frame, so a
 * change made elsewhere appears without a notification. Buying runs through callbacks that may
 * fire long after the press.
 */
#include "frontend/ItemShelf.h"

#include <algorithm>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/ScreenLinks.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace UI {

namespace {
const engine::Color kLockedTint{0.6f, 0.6f, 0.6f, 1};

void Show(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

std::string ItemShelf::PriceText(int coins) {
    return engine::ToDisplayForm("سکه") + " " + std::to_string(std::max(0, coins));
}

const std::string& ItemShelf::OwnedText() {
    static const std::string text = engine::ToDisplayForm("خریده‌ای");
    return text;
}

const std::string& ItemShelf::ChosenText() {
    static const std::string text = engine::ToDisplayForm("انتخاب شده");
    return text;
}

void ItemShelf::Note(const std::string& line) { world().log.Write("ItemShelf: " + line); }

void ItemShelf::Start() {
    if (m_DataStorage)
        if (const int32_t* chosen = ChosenItem(*m_DataStorage, m_Kind)) m_Index = *chosen;
    Show();
}

void ItemShelf::Update() { Show(); }

void ItemShelf::Show() {
    if (!m_Contents) return;
    const int count = ItemCount(*m_Contents, m_Kind);
    // The arrows step without a check and rely on this clamp: with 5 items, a step from 4 to 5
    // comes back to 4. An empty catalogue gives index 0, for which ShopItem returns null and the
    // shelf shows blank texts.
    m_Index = std::clamp(m_Index, 0, std::max(0, count - 1));
    const ScriptableObjects::ScriptableObjBase* item = ShopItem(*m_Contents, m_Kind, m_Index);
    const bool owned = ItemOwned(*m_Contents, m_Kind, m_Index);
    const int32_t* chosen = m_DataStorage ? ChosenItem(*m_DataStorage, m_Kind) : nullptr;
    const bool isChosen = owned && chosen && *chosen == m_Index;
    if (m_Image) {
        m_Image->sprite = item ? item->m_Icon : "";
        m_Image->color = owned ? engine::Color::white() : kLockedTint;
    }
    if (m_Title) m_Title->text = item ? item->m_TitleFarsi : "";
    if (m_Status)
        m_Status->text = !item      ? ""
                         : isChosen ? ChosenText()
                         : owned    ? OwnedText()
                                    : PriceText(item->m_PriceInCoin);
    UI::Show(m_BuyButton, item && !owned);
    // Footballers have no saved choice, so `chosen` is null and this button stays hidden for them.
    UI::Show(m_ChooseButton, owned && chosen && !isChosen);
}

void ItemShelf::BtnNext() {
    ++m_Index;
    Show();
    SoundGallery::PlaySound("button32");
}

void ItemShelf::BtnPrev() {
    --m_Index;
    Show();
    SoundGallery::PlaySound("button32");
}

void ItemShelf::BtnBuy() {
    if (!m_Contents || !m_DataStorage || m_Box) return;
    engine::Ref<ItemShelf> self = this;
    // Copied so that the item asked about is the one bought, even if m_Index moves while the
    // question is open.
    const int index = m_Index;
    const std::string screen = m_Screen;
    UIMessage_A* box = AskToBuy(
        *m_Contents, *m_DataStorage, m_Texts, m_Kind, index,
        [self, index, screen] {
            // If the shelf is gone when the answer comes, nothing is paid or bought.
            if (!self || !self->m_DataStorage) return;
            // BuyItem checks the coins again, as the balance may have changed since the question
            // opened.
            const Bought result = BuyItem(*self->m_DataStorage, self->m_Kind, index);
            self->Note(std::string(ItemKindLabel(self->m_Kind)) + " " + std::to_string(index) +
                       (result == Bought::Now            ? " bought"
                        : result == Bought::ShortOfCoins ? ": not enough coins"
                                                         : ": nothing to buy"));
            if (result == Bought::ShortOfCoins)
                ShowNotEnoughCoins(self->m_Texts, [screen] {
                    UI::OpenCoinShop(0, screen);
                    UISystem::RemoveUI(screen);
                });
            if (result == Bought::Now) SoundGallery::PlaySound("MenuWoosh1");
            self->Show();
        },
        [screen] {
            UI::OpenCoinShop(0, screen);
            UISystem::RemoveUI(screen);
        });
    // AskToBuy may hand back the not-enough-coins box instead; that one is not kept as the open
    // question.
    if (box && box->m_MessageType == kPurchaseBox) m_Box = box;
}

void ItemShelf::BtnChoose() {
    if (!m_Contents || !m_DataStorage || !ItemOwned(*m_Contents, m_Kind, m_Index)) return;
    int32_t* chosen = ChosenItem(*m_DataStorage, m_Kind);
    if (!chosen) return;
    *chosen = m_Index;
    m_DataStorage->SaveData();
    Note(std::string("chose ") + ItemKindLabel(m_Kind) + " " + std::to_string(m_Index));
    SoundGallery::PlaySound("Btn1");
    Show();
}

}  // namespace UI
