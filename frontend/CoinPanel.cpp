/*
 * Copies the stored coin and gem balances into their texts on each update, so a changed balance
 * needs no notification, and opens the coin shop over the menu screens.
 */
#include "frontend/CoinPanel.h"

#include <string>

#include "data/DataStorage.h"
#include "engine/ui/Text.h"
#include "frontend/ScreenLinks.h"
#include "screens/UISystem.h"

void CoinPanel::Update() {
    if (m_CoinCount && m_DataStorage) m_CoinCount->text = std::to_string(m_DataStorage->Coins);
    if (m_GemCount && m_DataStorage) m_GemCount->text = std::to_string(m_DataStorage->Gems);
}

void CoinPanel::ShowCoinShopUI(int num) {
    UI::OpenCoinShop(num);
    UISystem::RemoveUI("MainMenuUI");
    UISystem::RemoveUI("SquadUI");
    UISystem::RemoveUI("StadiumUI");
}
