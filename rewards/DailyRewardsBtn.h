#pragma once
// One day of the daily rewards: reached or not, taken or not; taking it plays
// a rewarded video (on phones) and pays the day's reward.
#include <functional>

#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class DailyRewardsData;
class DataStorage;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UITextContents;

class DailyRewardsBtn : public engine::Behaviour {
public:
    ScriptableObjects::DailyRewardsData* m_DRData = nullptr;
    int m_RewardBtnCounter = 0;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;

    void Start() override;
    void BtnClicked();
    void UpdateInfo();
    // Pays this button's day now (off Android, the video is skipped).
    void HandleGetDailyReward();

    // What a watched daily-reward video pays: the day's reward, once, saved.
    static std::function<void()> DayReward(ScriptableObjects::DataStorage* storage,
                                           ScriptableObjects::DailyRewardsData* day);
};
