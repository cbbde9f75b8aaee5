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
#include "rewards/FreeCoinVideos.h"
#include "rewards/RewardPay.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"

namespace {
constexpr const char* kVideoKey = "Advid_FreeCoin";
}  // namespace

void CoinShopUI::Update() {
    if (m_DataStorage) {
        engine::Button* btn = m_FreeCoinBtn.get();
        engine::Text* txt = m_FreeCoinTxt.get();
        // The same offer as the main menu's button: four per period, then the timer.
        if (rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime)) {
            if (txt) txt->text = "ﻮﺋﺪﯾﻭ ﯼﺎﺷﺎﻤﺗ";
            if (btn) btn->interactable = true;
        } else {
            if (btn) btn->interactable = false;
            TimeControlInstance* timer = TimeRewardControls::Find(rewards::kFreeCoinTimerKey);
            if (timer && txt) txt->text = WaitingTimeText(*timer);
        }
    }
    if (engine::RectTransform* content = m_ScrollContent.get()) {
        float x = content->anchoredPosition().x;
        if (m_ScrollArrows[0]) m_ScrollArrows[0]->gameObject().SetActive(x < -50);
        if (m_ScrollArrows[1]) m_ScrollArrows[1]->gameObject().SetActive(x > -1160);
    }
}

void CoinShopUI::BtnCoinPack(int num) {
    SoundGallery::PlaySound("button32");
    if (num != 0 || !m_DataStorage) return;
    if (!rewards::FreeCoinVideoAvailable(*m_DataStorage, world().time.dateTime)) return;  // waiting
    const engine::Platform* p = m_DataStorage->m_Platform;
    if (p && p->isAndroid() && m_DataStorage->CheckInternet()) {
        if (m_ClickedFreeCoin) return;  // one request per three seconds
        m_ClickedFreeCoin = true;
        engine::Ref<CoinShopUI> self = this;
        Invoke(
            [self] {
                if (self) self->ResetClickFreeCoin();
            },
            3.0f);
    }
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 0, false};
    rewards::OfferVideo(offer, kVideoKey, rewards::FreeCoinVideoReward(m_DataStorage, &world()));
}

void CoinShopUI::ResetClickFreeCoin() { m_ClickedFreeCoin = false; }

void CoinShopUI::BtnClose() {
    m_ClickedFreeCoin = false;
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("button32");
}
