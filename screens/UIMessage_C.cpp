/*
 * Gives BtnClick kind C's six actions; "updategame" has no entry here.
 */
#include "screens/UIMessage_C.h"

std::vector<UIMessageBox::Answer> UIMessage_C::Answers() {
    return {{"yes", &f_Clicked_Yes},   {"no", &f_Clicked_No},
            {"ok", &f_Clicked_OK},     {"cancel", &f_Clicked_Cancel},
            {"exit", &f_Clicked_Exit}, {"watchvideo", &f_Clicked_WatchVideoToUnlock}};
}
