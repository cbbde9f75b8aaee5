/*
 * Handles the buttons of the stadium screen and refreshes the balances on the store's coin tab.
 * The handlers that leave the screen open the next one first and remove "StadiumUI" after it.
 */
#include "frontend/InventoryUI.h"

#include <string>

#include "data/DataStorage.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "frontend/UITabControl.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

namespace UI {

void OpenStore(int tab) {
    engine::GameObject* store = UISystem::ShowUI("StoreUI");
    if (!store) return;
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

void InventoryUI::BtnFieldPanel() {
    SoundGallery::PlaySound("button32");
    if (!m_BallShelf || !m_FloorShelf) return;
    // The floor shelf alone decides, so the two shelves end up opposite even if both started out
    // active. The label names the shelf the next press brings: balls while the floors show.
    const bool floors = !m_FloorShelf->activeSelf();
    m_FloorShelf->SetActive(floors);
    m_BallShelf->SetActive(!floors);
    if (m_FieldPanelLabel)
        m_FieldPanelLabel->text = engine::ToDisplayForm(floors ? "توپ‌ها" : "زمین‌ها");
}

void StoreBalance::Update() {
    if (!m_DataStorage) return;
    if (m_Coins) m_Coins->text = std::to_string(m_DataStorage->Coins);
    if (m_Gems) m_Gems->text = std::to_string(m_DataStorage->Gems);
}

}  // namespace UI
