/*
 * Lets the player open one box and pays the reward behind it. Start shuffles the rewards and
 * reveals the boxes one after another; BtnBox fixes the choice and starts Co_Open, which opens the
 * box, pays and closes the screen. BtnClose can pay earlier, and m_Paid keeps the two paths from
 * paying twice.
 */
#include "rewards/RandomBoxUI.h"

#include <algorithm>

#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "rewards/RewardPay.h"
#include "rewards/RewardPumpkin_A.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

void RandomBoxUI::Start() {
    StartCoroutine(Co_Activate());
    // Must come before the pictures are set: box i shows and pays m_Rewards[i], so a later shuffle
    // would make the two differ.
    Shufle();
    for (int i = 0; i < kBoxes; ++i) {
        RewardPumpkin_A* box = m_RewardPumpkins[i];
        if (box && box->m_RewardImage && i < static_cast<int>(m_Rewards.size()))
            box->m_RewardImage->sprite = m_Rewards[i].m_Icon;
    }
}

engine::Routine RandomBoxUI::Co_Activate() {
    co_await engine::WaitForSeconds{0.1f};
    // The boxes appear 0.1 seconds apart; an empty slot still takes its turn in the wait.
    for (RewardPumpkin_A* box : m_RewardPumpkins) {
        if (box) box->ActivateReward(1);
        co_await engine::WaitForSeconds{0.1f};
    }
}

void RandomBoxUI::Shufle() {
    // The swaps index up to kBoxes, so a shorter list keeps its order.
    if (m_Rewards.size() < kBoxes) return;
    for (int i = 0; i < 20; ++i) {
        int a = world().random.Range(0, kBoxes), b = world().random.Range(0, kBoxes);
        std::swap(m_Rewards[a], m_Rewards[b]);
    }
}

void RandomBoxUI::BtnBox(int num) {
    // The first valid pick is final; later clicks are ignored while the box opens.
    if (m_IsSelected || num < 0 || num >= kBoxes) return;
    m_IsSelected = true;
    m_SelectedBoxNum = num;
    StartCoroutine(Co_Open());
}

engine::Routine RandomBoxUI::Co_Open() {
    if (RewardPumpkin_A* box = m_RewardPumpkins[m_SelectedBoxNum]) box->OpenReward();
    co_await engine::WaitForSeconds{2.0f};
    // Does nothing if BtnClose has already paid during the wait.
    GetReward();
    co_await engine::WaitForSeconds{2.0f};
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("pop1");
}

void RandomBoxUI::GetReward() {
    if (m_Paid || !m_DataStorage || m_SelectedBoxNum < 0 ||
        m_SelectedBoxNum >= static_cast<int>(m_Rewards.size()))
        return;
    // The turn is spent and the reward paid in one save.
    m_Paid = true;
    const ScriptableObjects::RewardData& reward = m_Rewards[m_SelectedBoxNum];
    world().log.Write("RandomBoxUI: box " + std::to_string(m_SelectedBoxNum) + " pays " +
                      std::to_string(reward.m_Count) + " " + reward.m_Type);
    rewards::PayReward(*m_DataStorage, reward);
    // Stops at 0: one turn left becomes 0, and 0 stays 0.
    m_DataStorage->m_RandomReward = std::max(0, m_DataStorage->m_RandomReward - 1);
    m_DataStorage->SaveData();
}

void RandomBoxUI::BtnClose() {
    if (m_IsSelected) GetReward();  // a box that is opening pays, closed or not
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("pop1");
}
