/*
 * Supplies the menu scene's screen names and registers the templates behind them through two
 * separate calls: RegisterGame registers the templates once, and BuildMainMenu appends the names
 * to UISystem's list each time the scene is built.
 */
#include "scenes/MenuScreens.h"

#include "scenes/ControlsScreen.h"
#include "scenes/menu/MenuScreenParts.h"
#include "scenes/menu/RewardScreenParts.h"

namespace toop {

// A new screen needs its name here as well as a template registered under it. "MainMenuUI" has to
// stay, since BuildMainMenu sets it as the first screen.
std::vector<std::string> MenuScreenNames() {
    return {"MainMenuUI",     "TeamMenuUI",    "CupPlayerTeamUI", "SquadUI",    "MatchOptionsMenuUI",
            "StadiumUI",      "StoreUI",       "OfflineCupUI",    "CoinShopUI", "AchievementsUI",
            "RandomBoxUI",    "RewardWheelUI", "DailyRewardUI",   "DailyCupUI", "PlayerRankingUI",
            "VideoWaitingUI", "AdvertUI",      "ControlsUI"};
}

void RegisterMenuScreens(engine::World& world, GameAssets& assets) {
    menu::RegisterMainMenu(world, assets);
    menu::RegisterPlaceholderScreens(world, assets);
    menu::RegisterTeamScreens(world, assets);
    menu::RegisterMatchOptionsScreen(world, assets);
    menu::RegisterSquadScreen(world, assets);
    menu::RegisterStadiumScreens(world, assets);
    menu::RegisterCupScreen(world, assets);
    menu::RegisterRewardWheelScreen(world, assets);
    menu::RegisterRandomBoxScreen(world, assets);
    menu::RegisterRewardListScreens(world, assets);
    menu::RegisterCoinShopScreen(world, assets);
    RegisterControlsScreen(world, assets);
}

}  // namespace toop
