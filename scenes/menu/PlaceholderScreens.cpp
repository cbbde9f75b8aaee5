#include "scenes/menu/MenuScreenParts.h"

namespace toop::menu {

void RegisterPlaceholderScreens(engine::World& world, GameAssets&) {
    RegisterStubScreen(world, "CoinShopUI");
    RegisterStubScreen(world, "AchievementsUI");
    RegisterStubScreen(world, "RandomBoxUI");
    RegisterStubScreen(world, "RewardWheelUI");
    RegisterStubScreen(world, "DailyRewardUI");
    RegisterStubScreen(world, "DailyCupUI");
    RegisterStubScreen(world, "PlayerRankingUI");
}

}  // namespace toop::menu
