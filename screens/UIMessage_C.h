#pragma once
// Message box kind C: four button panels. Panels: 0 yes/no question,
// 1 notice ("ok"), 2 watch a video or cancel ("watchvideo", "cancel"),
// 3 information ("exit").
#include "screens/UIMessageBox.h"

class UIMessage_C : public UIMessageBox {
public:
    static constexpr int kPanelCount = 4;

    MessageHandler f_Clicked_Yes;
    MessageHandler f_Clicked_No;
    MessageHandler f_Clicked_OK;
    MessageHandler f_Clicked_Cancel;
    MessageHandler f_Clicked_Exit;  // optional
    MessageHandler f_Clicked_WatchVideoToUnlock;

    UIMessage_C() : UIMessageBox(kPanelCount, "") {}

protected:
    std::vector<Answer> Answers() override;
};
