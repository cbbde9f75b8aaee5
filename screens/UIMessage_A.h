#pragma once
// Message box kind A: questions and information (six button panels).
// Panels: 0 question ("yes", decline by "exit"), 1 information ("exit"),
// 2 notice ("ok"), 3 yes/no question, 4 ok/cancel, 5 purchase confirmation
// with coins ("yes", "exit").
#include "screens/UIMessageBox.h"

class UIMessage_A : public UIMessageBox {
public:
    static constexpr int kPanelCount = 6;

    MessageHandler f_Clicked_Yes;
    MessageHandler f_Clicked_No;
    MessageHandler f_Clicked_OK;
    MessageHandler f_Clicked_Cancel;
    MessageHandler f_Clicked_Exit;  // optional

    UIMessage_A() : UIMessageBox(kPanelCount, "") {}
    // Closes the box after `time` seconds of game time.
    void AutoCloseMessage(float time);

protected:
    std::vector<Answer> Answers() override;
};
