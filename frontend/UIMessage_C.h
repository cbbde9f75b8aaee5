#pragma once
// Message box kind C: four button panels. Panels: 0 yes/no question,
// 1 notice ("ok"), 2 watch a video or cancel ("watchvideo", "cancel"),
// 3 information ("exit").
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frontend/UISystem.h"

class UIMessage_C : public engine::Behaviour {
public:
    static constexpr int kPanelCount = 4;

    MessageHandler f_Clicked_Yes;
    MessageHandler f_Clicked_No;
    MessageHandler f_Clicked_OK;
    MessageHandler f_Clicked_Cancel;
    MessageHandler f_Clicked_Exit;  // optional
    MessageHandler f_Clicked_WatchVideoToUnlock;
    engine::Ref<engine::Text> m_MessageText;
    engine::Ref<engine::UIImage> m_MessageImage;
    int m_MessageType = 0;
    std::vector<engine::Ref<engine::GameObject>> m_ButtonPanels;

    void Start() override;
    void BtnClick(const std::string& btnType);
    void CloseMessage();
};
