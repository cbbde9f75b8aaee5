#pragma once
// The information panel of the squad screen: name, portrait, technique,
// level, the price of the next upgrade and the three attribute bars of one
// footballer, refreshed every frame.
#include <array>

#include "data/Contents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace UI {

class PlayerPowersBar;

class PlayerInfoPanel : public engine::Behaviour {
public:
    static constexpr int kMaxLevel = 4;
    // Growth of the three attributes per level.
    static constexpr std::array<float, 3> kPowerPerLevel = {0.05f, 0.02f, 0.03f};

    engine::Ref<engine::Text> m_PlayerTechnique;
    engine::Ref<engine::Text> m_PlayerLevel;
    engine::Ref<engine::Text> m_PlayerName;
    engine::Ref<engine::Text> m_LevelUpPrice;
    engine::Ref<engine::UIImage> m_PlayerIcon;
    engine::Ref<engine::Button> m_UpgradeButton;  // hidden: the screen carries its own upgrade control
    std::array<engine::Ref<PlayerPowersBar>, 3> m_PlayerPowerBars;
    ScriptableObjects::Player* m_PlayerData = nullptr;  // none: the panel shows nobody

    void Start() override;
    void Update() override;

    // The coins an upgrade from `level` costs.
    static int32_t UpgradePrice(int32_t level) { return 5 * level + 5; }
    // Attribute `i` (0..2) of a footballer at `level`, 0..1 and beyond.
    static float Power(const ScriptableObjects::Player& p, int i, int32_t level);
};

}  // namespace UI
