#pragma once
// The daily rewards list: one button per day record; the saved day number
// says which day is today.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects
class DailyRewardsBtn;

class DailyRewardsUI : public engine::Behaviour {
public:
    std::string m_DRBtnPrefab;  // template of one day's button
    engine::Ref<engine::GameObject> m_ContentPart;
    std::vector<DailyRewardsBtn*> m_Btns;
    ScriptableObjects::Contents* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    // Wired into every day button.
    const class UIGraphicContents* m_UIGraphicContents = nullptr;
    const class UITextContents* m_UITextContentsContents = nullptr;

    void Start() override;
    void CalculateDay(int daynum);
    void BtnClose();
};
