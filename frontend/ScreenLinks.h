#pragma once
// Moves between menu screens that several screens share.
#include <string>

namespace UI {

// Opens "CoinShopUI" and selects tab `tab` of its tab control (when it has
// one); its close button opens `returnTo`.
void OpenCoinShop(int tab, const std::string& returnTo = "MainMenuUI");
// Opens `next`, then closes `current` by name.
void SwitchScreen(const std::string& current, const std::string& next);

}  // namespace UI
