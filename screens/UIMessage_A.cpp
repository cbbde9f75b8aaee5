/*
 * Ties kind A's five actions to its handler fields and adds a timed close that calls none of them.
 */
#include "screens/UIMessage_A.h"

std::vector<UIMessageBox::Answer> UIMessage_A::Answers() {
    return {{"yes", &f_Clicked_Yes},
            {"no", &f_Clicked_No},
            {"ok", &f_Clicked_OK},
            {"cancel", &f_Clicked_Cancel},
            {"exit", &f_Clicked_Exit}};
}

void UIMessage_A::AutoCloseMessage(float time) {
    Invoke([this] { CloseMessage(); }, time);
}
