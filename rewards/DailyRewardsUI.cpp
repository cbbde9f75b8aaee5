/*
 * Builds the daily rewards list: Start makes one button per record from the template and wires it
 * to that record and the shared data. It also marks which record is today's, the state the buttons
 * draw and check on a click.
 */
#include "rewards/DailyRewardsUI.h"

#include "data/Contents.h"
#include "data/DataStorage.h"
#include "engine/core/World.h"
#include "rewards/DailyRewardsBtn.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

void DailyRewardsUI::Start() {
    if (!m_Contents || !m_ContentPart) return;
    for (size_t i = 0; i < m_Contents->m_DailyRewards.size(); ++i) {
        engine::GameObject* obj = world().Instantiate(m_DRBtnPrefab, {}, {}, &m_ContentPart->transform());
        DailyRewardsBtn* btn = obj ? obj->GetComponent<DailyRewardsBtn>() : nullptr;
        // Each row uses the same template, so one failure ends the whole list instead of logging
        // again for every day.
        if (!btn) {
            world().log.Write("DailyRewardsUI: template " + m_DRBtnPrefab + " makes no day button");
            return;
        }
        obj->name = "Day_" + std::to_string(i);
        // The button keeps a pointer into m_DailyRewards, so that vector must not grow or shrink
        // while the buttons exist.
        auto& record = m_Contents->m_DailyRewards[i];
        btn->m_DRData = &record;
        btn->m_RewardBtnCounter = static_cast<int>(i);
        btn->m_DataStorage = m_DataStorage;
        btn->m_UIGraphicContents = m_UIGraphicContents;
        btn->m_UITextContentsContents = m_UITextContentsContents;
        // Written afresh for each record at every opening: with a saved day of 3, just records
        // whose m_DayNum is 3 are reached, and earlier days lose the mark.
        record.m_ReachedDay = m_DataStorage && record.m_DayNum == m_DataStorage->m_DayNumInGame;
        m_Btns.push_back(btn);
    }
}

// Here daynum is a position in m_Btns, counted from 0, not a record's m_DayNum; one out of range
// is ignored.
void DailyRewardsUI::CalculateDay(int daynum) {
    if (daynum < 0 || daynum >= static_cast<int>(m_Btns.size())) return;
    if (m_Btns[daynum]->m_DRData) m_Btns[daynum]->m_DRData->m_ReachedDay = true;
    m_Btns[daynum]->UpdateInfo();
}

void DailyRewardsUI::BtnClose() {
    UISystem::RemoveUI(&gameObject());
    SoundGallery::PlaySound("pop1");
}
