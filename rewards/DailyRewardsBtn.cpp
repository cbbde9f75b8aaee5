/*
 * Shows one day of the daily rewards and pays it. Start fills in the fixed parts, UpdateInfo picks
 * the pictures for the day's state, and BtnClicked offers a video that carries the function made
 * by DayReward. HandleGetDailyReward runs that same function directly. Reached and taken are kept
 * in the day's record, not in the button, so m_DRData must be set before Start.
 */
#include "rewards/DailyRewardsBtn.h"

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardPay.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace {
constexpr const char* kVideoKey = "Advid_DailyReward";
}  // namespace

void DailyRewardsBtn::Start() {
    if (m_DRData) {
        if (engine::Text* t = UISystem::FindText(&gameObject(), "text-title"))
            t->text = m_DRData->m_TitleFarsi;
        if (engine::UIImage* i = UISystem::FindImage(&gameObject(), "img-rewardicon"))
            i->sprite = m_DRData->m_Reward.m_Icon;
        const auto& r = m_DRData->m_Reward;
        // The count is written for coins and gems, such as "+50"; other reward types leave the
        // text empty.
        if (engine::Text* t = UISystem::FindText(&gameObject(), "text-rewardcount"))
            t->text = r.m_Type == "coin" || r.m_Type == "gem" ? "+" + std::to_string(r.m_Count) : "";
    }
    UpdateInfo();
}

void DailyRewardsBtn::UpdateInfo() {
    bool reached = m_DRData && m_DRData->m_ReachedDay;
    bool taken = m_DRData && m_DRData->m_GotReward;
    // A reached day not yet taken shows the star and the get button. Once taken it shows the star,
    // the deactivated icon and the taken mark; a day not reached shows the deactivated icon alone.
    UISystem::SetImageShown(&gameObject(), "img-star", reached);
    UISystem::SetImageShown(&gameObject(), "BtnGetReward", reached && !taken);
    UISystem::SetImageShown(&gameObject(), "img-icon-deactivate", !reached || taken);
    UISystem::SetImageShown(&gameObject(), "img-taken", taken);
}

void DailyRewardsBtn::BtnClicked() {
    SoundGallery::PlaySound("pop1");
    // Only today's reward, once.
    if (!m_DataStorage || !m_DRData || !m_DRData->m_ReachedDay || m_DRData->m_GotReward) return;
    // Set before the offer, because HandleGetDailyReward pays just the button whose counter
    // matches this number.
    m_DataStorage->m_CurrentRewardVideoRequest = m_RewardBtnCounter;
    rewards::VideoOffer offer{m_DataStorage, m_UITextContentsContents, m_UIGraphicContents, 5, true};
    rewards::OfferVideo(offer, kVideoKey, DayReward(m_DataStorage, m_DRData));
}

// The day's record lives in the catalogue, not on this button, so a video
// that ends after the screen has closed still pays the day it was asked for.
std::function<void()> DailyRewardsBtn::DayReward(ScriptableObjects::DataStorage* storage,
                                                 ScriptableObjects::DailyRewardsData* day) {
    // Holds the two raw pointers and nothing of the button, so the storage and the day's record
    // must outlive the video.
    return [storage, day] {
        if (!storage || !day || day->m_GotReward) return;  // a second video for the same day pays nothing
        rewards::PayClaim(*storage, day->m_Reward);
        // Marked before SaveData, so that the payment and the taken marks go into the same save.
        day->m_GotReward = true;
        storage->m_GotDailyReward = true;
        storage->SaveData();
        UISystem::RemoveUI("DailyRewardUI");
    };
}

void DailyRewardsBtn::HandleGetDailyReward() {
    if (!m_DataStorage || !m_DRData || m_DataStorage->m_CurrentRewardVideoRequest != m_RewardBtnCounter)
        return;
    DayReward(m_DataStorage, m_DRData)();
}
