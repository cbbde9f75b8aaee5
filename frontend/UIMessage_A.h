#pragma once
// Message box kind A: questions and information (six button panels).
// Panels: 0 question ("yes", decline by "exit"), 1 information ("exit"),
// 2 notice ("ok"), 3 yes/no question, 4 ok/cancel, 5 purchase confirmation
// with coins ("yes", "exit").
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "frontend/UISystem.h"

class UIMessage_A : public engine::Behaviour {
public:
    static constexpr int kPanelCount = 6;

    MessageHandler f_Clicked_Yes;
    MessageHandler f_Clicked_No;
    MessageHandler f_Clicked_OK;
    MessageHandler f_Clicked_Cancel;
    MessageHandler f_Clicked_Exit;  // optional
    engine::Ref<engine::Text> m_MessageText;
    engine::Ref<engine::UIImage> m_MessageImage;
    int m_MessageType = 0;
    std::vector<engine::Ref<engine::GameObject>> m_ButtonPanels;

    void Start() override;
    // The action of a pressed button: the matching handler runs, then the box closes.
    void BtnClick(const std::string& btnType);
    // Closes the box without calling a handler.
    void CloseMessage();
    // Closes the box after `time` seconds of game time.
    void AutoCloseMessage(float time);
};
