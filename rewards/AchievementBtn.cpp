/*
 * Fills one achievement row, keeps its bar at the current count and pays its reward once. Start
 * writes icons and texts into child elements found by name, passing over those not found, and
 * Update resizes the bar each frame. BtnClicked pays, marks and saves, then calls UpdateInfo to
 * redraw the star and the claim button.
 */
#include "rewards/AchievementBtn.h"

#include <algorithm>

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardPay.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

void AchievementBtn::Start() {
    if (m_AchData) {
        auto& a = *m_AchData;
        if (auto* i = UISystem::FindImage(&gameObject(), "img-icon")) i->sprite = a.m_Icon;
        if (auto* t = UISystem::FindText(&gameObject(), "text-title")) t->text = a.m_TitleFarsi;
        if (auto* t = UISystem::FindText(&gameObject(), "text-desc")) t->text = a.m_Description;
        if (auto* t = UISystem::FindText(&gameObject(), "text-count"))
            t->text = std::to_string(a.Counter) + " / " + std::to_string(a.CounterMax);
        if (auto* i = UISystem::FindImage(&gameObject(), "img-rewardicon")) i->sprite = a.m_Reward.m_Icon;
        // Only coins and gems show an amount; another reward type leaves the text blank.
        if (auto* t = UISystem::FindText(&gameObject(), "text-rewardcount"))
            t->text = a.m_Reward.m_Type == "coin" || a.m_Reward.m_Type == "gem"
                          ? "+" + std::to_string(a.m_Reward.m_Count)
                          : "";
    }
    UpdateInfo();
}

void AchievementBtn::UpdateInfo() {
    // False without data, which is what lets the claim button's line read m_AchData unchecked.
    bool done = m_AchData && (m_AchData->m_Achieved || m_AchData->Counter == m_AchData->CounterMax);
    UISystem::SetImageShown(&gameObject(), "img-star", done);
    UISystem::SetImageShown(&gameObject(), "BtnGetReward", done && !m_AchData->m_GotReward);
}

void AchievementBtn::Update() {
    if (!m_AchData) return;
    engine::UIImage* bar = UISystem::FindImage(&gameObject(), "img-bar");
    engine::UIImage* back = UISystem::FindImage(&gameObject(), "img-barback");
    auto* barRect = bar ? bar->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* backRect = back ? back->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!barRect || !backRect) return;
    // With 3 of 4 done this is 0.75, so over a background 200 wide the right edge moves in by 50.
    // A count past the maximum is clamped to a full bar, and a maximum of zero or less shows full
    // without dividing.
    float filled =
        m_AchData->CounterMax > 0
            ? std::clamp(static_cast<float>(m_AchData->Counter) / static_cast<float>(m_AchData->CounterMax),
                         0.0f, 1.0f)
            : 1.0f;
    // The fill is stretched over its background; its right edge moves in by
    // the part still to do.
    barRect->Stretch(0, 0, (1 - filled) * backRect->rect().width, 0);
}

void AchievementBtn::BtnClicked() {
    // Only a completed achievement, once.
    if (!m_AchData || !m_DataStorage || m_AchData->m_GotReward) return;
    // The same condition as done in UpdateInfo, so the click and the visible button agree.
    if (!m_AchData->m_Achieved && m_AchData->Counter != m_AchData->CounterMax) return;
    rewards::PayClaim(*m_DataStorage, m_AchData->m_Reward);
    // Set before UpdateInfo, which reads it to hide the claim button; a second click then stops at
    // the first test.
    m_AchData->m_GotReward = true;
    m_DataStorage->SaveData();
    UpdateInfo();
    SoundGallery::PlaySound("pop1");
}
