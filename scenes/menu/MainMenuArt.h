#pragma once
// The main menu's pictures, painted in code: the night-stadium backdrop and
// the icons of its buttons ("menu.backdrop", "menu.icon.<name>").
#include <string>
#include <vector>

namespace toop::menu {

// Registers every picture below with the texture library (once is enough).
void RegisterMainMenuArt();
// The names RegisterMainMenuArt registers.
const std::vector<std::string>& MainMenuArtNames();

}  // namespace toop::menu
