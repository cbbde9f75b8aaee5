/*
 * Closes the notice and asks for the main menu only when the UI stack holds no other screen.
 */
#include "frontend/PlaceholderScreen.h"

#include "engine/core/GameObject.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

void PlaceholderScreen::BtnClose() {
    engine::GameObject* self = &gameObject();
    // This screen may still be in the stack after removal, so the search skips it.
    UISystem::RemoveUI(self);
    bool screenBelow = false;
    if (UISystem* ui = UISystem::m_Main.get())
        for (const auto& open : ui->m_UIStack)
            if (open && open.get() != self) screenBelow = true;
    if (!screenBelow) UISystem::ShowUI("MainMenuUI");
    SoundGallery::PlaySound(m_CloseSound);
}
