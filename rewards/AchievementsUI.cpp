/*
 * Builds the achievements list when the screen starts, one instantiated row per entry, and removes
 * the screen on close. Without contents or a parent for the rows the list stays empty.
 */
#include "rewards/AchievementsUI.h"

#include "data/Contents.h"
#include "engine/core/World.h"
#include "rewards/AchievementBtn.h"
#include "screens/UISystem.h"

void AchievementsUI::Start() {
    if (!m_Contents || !m_ContentPart) return;
    for (size_t i = 0; i < m_Contents->m_Achievements.size(); ++i) {
        engine::GameObject* obj = world().Instantiate(m_AchBtnPrefab, {}, {}, &m_ContentPart->transform());
        AchievementBtn* row = obj ? obj->GetComponent<AchievementBtn>() : nullptr;
        if (!row) {
            world().log.Write("AchievementsUI: template " + m_AchBtnPrefab + " makes no row");
            // Every row uses the same template, so the rest are not tried.
            return;
        }
        obj->name = "Achievement_" + std::to_string(i);
        // Points at the entry itself, so a claim marks the shared data, and entries must stay in
        // place while rows live.
        row->m_AchData = &m_Contents->m_Achievements[i];
        row->m_RewardBtnCounter = static_cast<int>(i);
        row->m_DataStorage = m_DataStorage;
        row->m_UIGraphicContents = m_UIGraphicContents;
        row->m_UITextContentsContents = m_UITextContentsContents;
        m_Btns.push_back(row);
    }
}

void AchievementsUI::BtnClose() { UISystem::RemoveUI(&gameObject()); }
