/*
 * Runs the shop's free-coin offer and the arrows beside its scrolling packs. A press goes from
 * BtnCoinPack either to the shared video object, which calls HandleGetFreeCoin through the
 * subscription made in Start, or to OfferVideo, which may pay on the spot. HandleGetFreeCoin
 * counts the video, pays and saves, while Update reads the same count every frame and closes the
 * button at the limit until the timer has ended.
 */
#include "rewards/CoinShopUI.h"

#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/UISystem.h"
#include "presentation/SoundGallery.h"
#include "rewards/AdvidPlusControl.h"
#include "rewards/RewardPay.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"

namespace {
constexpr const char* kVideoKey = "Advid_FreeCoin";
constexpr int kFreeCoins = 50;
constexpr int kVideosPerPeriod = 4;  // VideoCountSeen above 3 waits for the timer
}  // namespace

void CoinShopUI::Start() {
    if (AdvidVideoObject* v = AdvidPlusControl::Find(kVideoKey))
        v->Subscribe(this, "HandleGetFreeCoin", [this] { HandleGetFreeCoin(); });
}

void CoinShopUI::OnDestroy() {
    // The handler holds a bare this, so it must leave the video object's list before the screen is
    // gone. Owner and name have to match those given in Start.
    if (AdvidVideoObject* v = AdvidPlusControl::Find(kVideoKey)) v->Unsubscribe(this, "HandleGetFreeCoin");
}

void CoinShopUI::Update() {
    if (m_DataStorage) {
        engine::Button* btn = m_FreeCoinBtn.get();
        engine::Text* txt = m_FreeCoinTxt.get();
        // Counts 0 to 3 leave the button open and the fourth paid video closes it. Once the count
        // is back at 0, the next frame takes the other branch and opens it again.
        if (m_DataStorage->VideoCountSeen >= kVideosPerPeriod) {
            if (btn) btn->interactable = false;
            TimeControlInstance* timer = TimeRewardControls::Find("time-free-coin-video");
            if (timer && timer->m_ReachedEnd)
                m_DataStorage->VideoCountSeen = 0;  // the menu restarts the timer
            else if (timer && txt)
                txt->text = WaitingTimeText(*timer);
        } else {
            if (txt) txt->text = "ﻮﺋﺪﯾﻭ ﯼﺎﺷﺎﻤﺗ";
            if (btn) btn->interactable = true;
        }
    }
    if (engine::RectTransform* content = m_ScrollContent.get()) {
        float x = content->anchoredPosition().x;
        // At x = 0 only the second arrow shows, at -600 both do, and at -1200 only the first.
        if (m_ScrollArrows[0]) m_ScrollArrows[0]->gameObject().SetActive(x < -50);
        if (m_ScrollArrows[1]) m_ScrollArrows[1]->gameObject().SetActive(x > -1160);
    }
}

void CoinShopUI::BtnCoinPack(int num) {
    SoundGallery::PlaySound("button32");
    if (num != 0 || !m_DataStorage) return;
    if (m_DataStorage->VideoCountSeen >= kVideosPerPeriod) return;  // waiting for the timer
    const engine::Platform* p = m_DataStorage->m_Platform;
    if (p && p->isAndroid() && m_DataStorage->CheckInternet()) {
        if (m_ClickedFreeCoin) return;  // one request per three seconds
        m_ClickedFreeCoin = true;
        if (AdvidVideoObject* v = AdvidPlusControl::Find(kVideoKey)) v->RequestVideoAd();
        // The call comes three seconds later, when the screen may already be closed, so the Ref is
        // tested before it is used.
        engine::Ref<CoinShopUI> self = this;
        Invoke(
            [self] {
                if (self) self->ResetClickFreeCoin();
            },
            3.0f);
        return;
    }
    // Reached off Android, where the callback pays at once, or on Android without a connection,
    // where picture 0 goes into the no-internet box and nothing is paid.
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 0, false};
    rewards::OfferVideo(offer, kVideoKey, [this] { HandleGetFreeCoin(); });
}

void CoinShopUI::HandleGetFreeCoin() {
    if (!m_DataStorage) return;
    m_DataStorage->VideoCountSeen += 1;
    rewards::AddCoins(*m_DataStorage, kFreeCoins);
    m_DataStorage->SaveData();
    UISystem::ShowCoinReward(kFreeCoins);
}

void CoinShopUI::ResetClickFreeCoin() { m_ClickedFreeCoin = false; }

void CoinShopUI::BtnClose() {
    m_ClickedFreeCoin = false;
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("button32");
}
