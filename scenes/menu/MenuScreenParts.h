#pragma once
// The screen templates of the menu scene, one file each (or one file for a
// small family of screens). Every function registers its templates with the
// world; MenuScreens.cpp calls them all.
#include "engine/core/World.h"
#include "scenes/GameAssets.h"

namespace toop::menu {

void RegisterMainMenu(engine::World& world, GameAssets& assets);  // "MainMenuUI"
void RegisterPlaceholderScreens(engine::World& world,
                                GameAssets& assets);  // reward screens, coin shop, online notices
void RegisterTeamScreens(engine::World& world, GameAssets& assets);         // "TeamMenuUI", "CupPlayerTeamUI"
void RegisterMatchOptionsScreen(engine::World& world, GameAssets& assets);  // "MatchOptionsMenuUI"
void RegisterSquadScreen(engine::World& world, GameAssets& assets);         // "SquadUI"
void RegisterStadiumScreens(engine::World& world, GameAssets& assets);      // "StadiumUI", "StoreUI"
void RegisterCupScreen(engine::World& world, GameAssets& assets);           // "OfflineCupUI"

// A screen that is still to be built: its name as a title and a back button
// ("BtnBack") that returns to the main menu. Lets every button lead somewhere.
void RegisterStubScreen(engine::World& world, const std::string& name);

}  // namespace toop::menu
