#include "scenes/MenuScreens.h"

#include "scenes/menu/MenuScreenParts.h"

namespace toop {

std::vector<std::string> MenuScreenNames() {
    return {"MainMenuUI",      "TeamMenuUI",     "CupPlayerTeamUI", "SquadUI",        "MatchOptionsMenuUI",
            "StadiumUI",       "StoreUI",        "OfflineCupUI",    "CoinShopUI",     "AchievementsUI",
            "RandomBoxUI",     "RewardWheelUI",  "DailyRewardUI",   "DailyCupUI",     "PlayerRankingUI",
            "VideoWaitingUI",  "AdvertUI"};
}

void RegisterMenuScreens(engine::World& world, GameAssets& assets) {
    menu::RegisterMainMenu(world, assets);
    menu::RegisterPlaceholderScreens(world, assets);
    menu::RegisterTeamScreens(world, assets);
    menu::RegisterMatchOptionsScreen(world, assets);
    menu::RegisterSquadScreen(world, assets);
    menu::RegisterStadiumScreens(world, assets);
    menu::RegisterCupScreen(world, assets);
}

}  // namespace toop
