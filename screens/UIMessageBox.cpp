/*
 * Carries a message box from set-up to closing: Start picks the panel from fields filled
 * beforehand, BtnClick looks the action up in the table a subclass supplies through Answers, and
 * CloseMessage takes the box away.
 */
#include "screens/UIMessageBox.h"

#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

using engine::GameObject;

UIMessageBox::UIMessageBox(int panelCount, std::string pressSound)
    : m_PanelCount(panelCount), m_PressSound(std::move(pressSound)) {}

void UIMessageBox::Start() {
    if (m_MessageType >= 0 && m_MessageType < m_PanelCount) {
        for (size_t i = 0; i < m_ButtonPanels.size(); ++i)
            if (GameObject* p = m_ButtonPanels[i].get()) p->SetActive(static_cast<int>(i) == m_MessageType);
    }
    engine::UIImage* image = m_MessageImage.get();
    if (image && !image->hasSprite()) image->gameObject().SetActive(false);
}

void UIMessageBox::BtnClick(const std::string& btnType) {
    if (!m_PressSound.empty()) SoundGallery::PlaySound(m_PressSound);
    MessageHandler* handler = nullptr;
    for (const Answer& answer : Answers())
        if (btnType == answer.action) {
            handler = answer.handler;
            break;
        }
    if (!handler) return;
    if (*handler) {
        MessageHandler keep = *handler;  // the handler may replace the field it came from
        keep();
    }
    // Closing comes after the handler, so the handler still runs with its box in place.
    CloseMessage();
    if (btnType == "yes") world().log.Write("CloseMessaeee");
}

void UIMessageBox::CloseMessage() {
    GameObject& box = gameObject();
    if (UISystem* ui = UISystem::m_Main.get()) {
        for (auto& r : ui->m_UIStack)
            if (r.get() == &box) {
                // RemoveUI erases from the very list this loop walks, so the return must follow at
                // once.
                UISystem::RemoveUI(&box);
                return;
            }
    }
    // RemoveUI does nothing without a manager or for an unlisted box, so the box is destroyed
    // directly.
    world().Destroy(&box);
}
