#pragma once
// The achievements list: one row per achievement, made fresh at each opening.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace ScriptableObjects {
class Contents;
class DataStorage;
}  // namespace ScriptableObjects
class AchievementBtn;
class UIGraphicContents;
class UITextContents;

class AchievementsUI : public engine::Behaviour {
public:
    std::string m_AchBtnPrefab;  // template of one row
    engine::Ref<engine::GameObject> m_ContentPart;
    std::vector<AchievementBtn*> m_Btns;
    ScriptableObjects::Contents* m_Contents = nullptr;
    // Wired into every row.
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    const UIGraphicContents* m_UIGraphicContents = nullptr;
    const UITextContents* m_UITextContentsContents = nullptr;

    void Start() override;
    void BtnClose();
};
