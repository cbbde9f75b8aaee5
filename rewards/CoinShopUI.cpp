/*
 * Runs the coin shop screen. Update redraws the offer, balance, stocks and arrows from
 * DataStorage, so the button handlers change saved progress and need no redraw of their own.
 * BtnCoinPack hands the free-coin offer to the shared video code, while BtnBuyPower spends gems
 * and adds the power in one store transaction.
 */
#include "rewards/CoinShopUI.h"

#include "data/AchievementDeeds.h"
#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/AdvidPlusControl.h"
#include "rewards/FreeCoinVideos.h"
#include "rewards/RewardPay.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace {
constexpr const char* kVideoKey = "Advid_FreeCoin";
constexpr int kNoticePanel = 2;  // of the box kind A: "ok"
}  // namespace

void CoinShopUI::Update() {
    // The availability test below does more than read: when the waiting period is over it resets
    // the count, restarts the timer and saves, so an open shop starts the new period by itself.
    if (m_DataStorage) {
        engine::Button* btn = m_FreeCoinBtn.get();
        engine::Text* txt = m_FreeCoinTxt.get();
        // The same offer as the main menu's button: four per period, then the timer.
        if (rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime)) {
            if (txt) txt->text = "ﻮﺋﺪﯾﻭ ﯼﺎﺷﺎﻤﺗ";
            if (btn) btn->interactable = true;
        } else {
            if (btn) btn->interactable = false;
            // Without a timer in the scene the button is still disabled, but the text stays as it
            // was.
            TimeControlInstance* timer = TimeRewardControls::Find(rewards::kFreeCoinTimerKey);
            if (timer && txt) txt->text = WaitingTimeText(*timer);
        }
    }
    if (m_DataStorage) {
        if (engine::Text* gems = m_GemBalance.get()) gems->text = std::to_string(m_DataStorage->Gems);
        const auto* stock = m_DataStorage->PowerCounts.get();
        // A label with no matching stock entry shows 0: with five labels and three entries, the
        // last two read 0.
        for (size_t i = 0; i < m_PowerStocks.size(); ++i)
            if (engine::Text* t = m_PowerStocks[i].get())
                t->text = engine::ToDisplayForm("موجودی") + " " +
                          std::to_string(stock && i < stock->size() ? (*stock)[i] : 0);
    }
    if (engine::RectTransform* content = m_ScrollContent.get()) {
        float x = content->anchoredPosition().x;
        // The content moves to negative x as it scrolls. At 0 just the second arrow shows, at -600
        // both do, and at -1200 just the first.
        if (m_ScrollArrows[0]) m_ScrollArrows[0]->gameObject().SetActive(x < -50);
        if (m_ScrollArrows[1]) m_ScrollArrows[1]->gameObject().SetActive(x > -1160);
    }
}

void CoinShopUI::BtnCoinPack(int num) {
    SoundGallery::PlaySound("button32");
    // Pack 0 is the free-coin offer; any other number ends here after the click sound.
    if (num != 0 || !m_DataStorage) return;
    // Asked again at the click, because the button's state dates from the last Update.
    if (!rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime)) return;  // waiting
    const engine::Platform* p = m_DataStorage->m_Platform;
    // The three-second lock applies on Android with a connection; otherwise the click goes
    // straight on to OfferVideo.
    if (p && p->isAndroid() && m_DataStorage->CheckInternet()) {
        if (m_ClickedFreeCoin) return;  // one request per three seconds
        m_ClickedFreeCoin = true;
        // The shop may be closed within the three seconds, so the delayed call holds a Ref and
        // tests it.
        engine::Ref<CoinShopUI> self = this;
        Invoke(
            [self] {
                if (self) self->ResetClickFreeCoin();
            },
            3.0f);
    }
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 0, false};
    // The reward is bound to the storage and the world, not to this screen, so it can still pay
    // after the shop has closed.
    rewards::OfferVideo(offer, kVideoKey, rewards::FreeCoinVideoReward(m_DataStorage, &world()));
}

void CoinShopUI::BtnBuyPower(int num) {
    SoundGallery::PlaySound("button32");
    if (!m_DataStorage || !m_Contents || !m_DataStorage->PowerCounts) return;
    const auto& prices = m_Contents->m_PowerPricesInGem;
    auto& stock = *m_DataStorage->PowerCounts;
    // Prices and stock are separate lists that may differ in length, so the index must fit both.
    if (num < 0 || num >= static_cast<int>(prices.size()) || num >= static_cast<int>(stock.size())) return;
    // Opened before the gems are spent and alive until the function returns, so that the spend,
    // the added power, the counted deed and the save belong to one commit.
    engine::KeyValueStore::Transaction commit(m_DataStorage->m_Store);
    if (!m_DataStorage->SpendGems(prices[num])) {
        world().log.Write("CoinShopUI: power " + std::to_string(num) + " costs " +
                          std::to_string(prices[num]) + " gems; the balance is " +
                          std::to_string(m_DataStorage->Gems));
        UISystem::ShowMessage("UIMessage_A", kNoticePanel, engine::ToDisplayForm("الماس کافی نداری"));
        return;
    }
    rewards::AddPowers(*m_DataStorage, num, 1);
    if (m_DataStorage->m_Contents)
        ScriptableObjects::CountDeed(*m_DataStorage->m_Contents, ScriptableObjects::deeds::kPurchase);
    m_DataStorage->SaveData();
    world().log.Write("CoinShopUI: bought power " + std::to_string(num) + " for " +
                      std::to_string(prices[num]) + " gems");
    SoundGallery::PlaySound("Coin1");
}

void CoinShopUI::ResetClickFreeCoin() { m_ClickedFreeCoin = false; }

void CoinShopUI::BtnClose() {
    m_ClickedFreeCoin = false;
    // The next screen is shown before this one is removed; an empty m_ReturnTo falls back to the
    // main menu.
    UISystem::ShowUI(m_ReturnTo.empty() ? "MainMenuUI" : m_ReturnTo);
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("button32");
}
