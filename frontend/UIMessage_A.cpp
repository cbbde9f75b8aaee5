/*
 * Turns the name of a pressed button into one of five stored handlers, runs it and closes the box.
 * Start uses m_MessageType for the set-up, so the type must be assigned before then.
 */
#include "frontend/UIMessage_A.h"

#include "engine/core/World.h"

void UIMessage_A::Start() {
    UISystem::SetUpMessageBox(m_ButtonPanels, m_MessageType, kPanelCount, m_MessageImage.get());
}

void UIMessage_A::BtnClick(const std::string& btnType) {
    // Null means an unrecognised name, which differs from a recognised name whose handler was left
    // unset.
    const MessageHandler* handler = nullptr;
    if (btnType == "yes")
        handler = &f_Clicked_Yes;
    else if (btnType == "no")
        handler = &f_Clicked_No;
    else if (btnType == "ok")
        handler = &f_Clicked_OK;
    else if (btnType == "cancel")
        handler = &f_Clicked_Cancel;
    else if (btnType == "exit")
        handler = &f_Clicked_Exit;
    if (!handler) return;  // "none" and anything else: the box stays open
    UISystem::Call(*handler);
    CloseMessage();
    if (btnType == "yes") world().log.Write("CloseMessaeee");
}

void UIMessage_A::CloseMessage() { UISystem::CloseMessageBox(gameObject()); }

void UIMessage_A::AutoCloseMessage(float time) {
    Invoke([this] { CloseMessage(); }, time);
}
