/*
 * Leads from the stadium screen to the main menu or the store, showing the next screen before
 * removing the stadium one.
 */
#include "frontend/InventoryUI.h"

#include "frontend/UISystem.h"
#include "frontend/UITabControl.h"
#include "presentation/SoundGallery.h"

namespace UI {

void OpenStore(int tab) {
    engine::GameObject* store = UISystem::ShowUI("StoreUI");
    if (!store) return;
    // A store without a tab control still opens, just without a tab being chosen.
    if (auto* tabs = store->GetComponentInChildren<UITabControl>(true)) tabs->SelectTab(tab);
}

void InventoryUI::BtnClose() {
    UISystem::ShowUI("MainMenuUI");
    UISystem::RemoveUI("StadiumUI");
    SoundGallery::PlaySound("button32");
}

void InventoryUI::BtnAddCoin() {
    OpenStore(2);
    UISystem::RemoveUI("StadiumUI");
}

void InventoryUI::BtnFieldPanel() { SoundGallery::PlaySound("button32"); }

}  // namespace UI
