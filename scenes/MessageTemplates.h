#pragma once
// Templates of the three message boxes ("UIMessage_A", "UIMessage_B",
// "UIMessage_C") and of the reward pop-ups ("CoinRewardUI", "GemRewardUI",
// "CoinGemRewardUI", "UpgradeRewardUI", "TurnRewardUI", "WheelRewardMsg"),
// built as widget trees, plus the pictures the message list names.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace toop {

struct GameAssets;

void RegisterMessageTemplates(engine::World& world, GameAssets& assets);
// The names above, for a scene's screen manager (UISystem::m_UIPrefabs).
std::vector<std::string> MessageTemplateNames();

}  // namespace toop
