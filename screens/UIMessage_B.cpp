/*
 * Gives BtnClick kind B's five actions; "yes" and "cancel" have no entry here.
 */
#include "screens/UIMessage_B.h"

std::vector<UIMessageBox::Answer> UIMessage_B::Answers() {
    return {{"no", &f_Clicked_No},
            {"ok", &f_Clicked_OK},
            {"exit", &f_Clicked_Exit},
            {"watchvideo", &f_Clicked_WatchVideoToUnlock},
            {"updategame", &f_Clicked_UpdateGame}};
}
