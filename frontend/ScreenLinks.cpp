/*
 * Opens one menu screen from another through UISystem; the coin shop is also told where its close
 * button leads and which tab to show.
 */
#include "frontend/ScreenLinks.h"

#include "engine/core/GameObject.h"
#include "frontend/UITabControl.h"
#include "rewards/CoinShopUI.h"
#include "screens/UISystem.h"

namespace UI {

void OpenCoinShop(int tab, const std::string& returnTo) {
    engine::GameObject* shop = UISystem::ShowUI("CoinShopUI");
    // With no shop object there is nothing to set up, and the caller is not told.
    if (!shop) return;
    if (auto* behaviour = shop->GetComponent<CoinShopUI>()) behaviour->m_ReturnTo = returnTo;
    if (auto* tabs = shop->GetComponentInChildren<UITabControl>(true)) {
        tabs->m_CurrentTab = tab;  // kept by the tab control's first frame
        tabs->SelectTab(tab);
    }
}

void SwitchScreen(const std::string& current, const std::string& next) {
    UISystem::ShowUI(next);
    UISystem::RemoveUI(current);
}

}  // namespace UI
