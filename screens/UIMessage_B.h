#pragma once
// Message box kind B: offers (seven button panels); every button press plays
// "pop1". Panels: 0 watch a video ("watchvideo", decline by "exit"),
// 1 notice ("ok"), 2 a new version ("updategame", "exit"), 3 watch a video or
// not ("watchvideo", "no"), 4 ok/no, 5 information ("exit"), 6 watch a video
// or pay ("watchvideo", "ok", "exit").
#include "screens/UIMessageBox.h"

class UIMessage_B : public UIMessageBox {
public:
    static constexpr int kPanelCount = 7;

    MessageHandler f_Clicked_No;
    MessageHandler f_Clicked_OK;
    MessageHandler f_Clicked_Exit;  // optional
    MessageHandler f_Clicked_WatchVideoToUnlock;
    MessageHandler f_Clicked_UpdateGame;

    UIMessage_B() : UIMessageBox(kPanelCount, "pop1") {}

protected:
    std::vector<Answer> Answers() override;
};
