#pragma once
// Moves between menu screens that several screens share.
#include <string>

namespace UI {

// Opens "CoinShopUI" and selects tab `tab` of its tab control (when it has one).
void OpenCoinShop(int tab);
// Opens `next`, then closes `current` by name.
void SwitchScreen(const std::string& current, const std::string& next);

}  // namespace UI
