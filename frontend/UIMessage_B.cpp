/*
 * Handles a message box whose buttons include watching a video and updating the game: the pressed
 * name selects a handler, which runs before the box closes.
 */
#include "frontend/UIMessage_B.h"

#include "presentation/SoundGallery.h"

void UIMessage_B::Start() {
    UISystem::SetUpMessageBox(m_ButtonPanels, m_MessageType, kPanelCount, m_MessageImage.get());
}

void UIMessage_B::BtnClick(const std::string& btnType) {
    // Played before the name is looked up, so a press that leaves the box open clicks too.
    SoundGallery::PlaySound("pop1");
    const MessageHandler* handler = nullptr;
    if (btnType == "no")
        handler = &f_Clicked_No;
    else if (btnType == "ok")
        handler = &f_Clicked_OK;
    else if (btnType == "exit")
        handler = &f_Clicked_Exit;
    else if (btnType == "watchvideo")
        handler = &f_Clicked_WatchVideoToUnlock;
    else if (btnType == "updategame")
        handler = &f_Clicked_UpdateGame;
    if (!handler) return;  // "none" and anything else: the box stays open
    UISystem::Call(*handler);
    CloseMessage();
}

void UIMessage_B::CloseMessage() { UISystem::CloseMessageBox(gameObject()); }
