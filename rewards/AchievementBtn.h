#pragma once
// One row of the achievements screen: progress, and the claim of a completed one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class RectTransform;
}
namespace ScriptableObjects {
class AchievementData;
class DataStorage;
}  // namespace ScriptableObjects
class UIGraphicContents;
class UITextContents;

class AchievementBtn : public engine::Behaviour {
public:
    ScriptableObjects::AchievementData* m_AchData = nullptr;
    int m_RewardBtnCounter = 0;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;

    void Start() override;
    void Update() override;
    void BtnClicked();
    void UpdateInfo();
};
