/*
 * Builds a coin pill and a gem pill and gives both number labels to one CoinPanel component on the
 * coin pill. That component keeps a pointer to the storage in `assets`, so `assets` must outlive
 * it. Only the coin pill is returned; the gem pill is its sibling under `parent`, so moving or
 * hiding the returned object leaves the gems where they are.
 */
#include "scenes/menu/MainMenuCoinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/CoinPanel.h"
#include "scenes/ScreenKit.h"

using engine::GameObject;

namespace toop::menu {

GameObject* AddCoinPanel(engine::World& w, engine::Transform* parent, GameAssets& assets,
                         engine::Vector2 anchor, engine::Vector2 pos, int shopTab) {
    GameObject* pill = engine::CreateUIObject(w, "CoinPanel", parent, anchor, {250, 80}, pos);
    kit::Sliced(pill, "ui.button", engine::Color{0.06f, 0.09f, 0.18f, 0.9f})->raycastTarget = false;
    auto* panel = pill->AddComponent<CoinPanel>();
    panel->m_DataStorage = &assets.storage;
    kit::Picture(w, &pill->transform(), "CoinIcon", "ui.icon.coin", {1, 0.5f}, {62, 62}, {-42, 0});
    panel->m_CoinCount =
        kit::Label(w, &pill->transform(), "CoinCount", "0", 40, {0.5f, 0.5f}, {120, 70}, {4, 0}, kit::kGold);
    engine::Ref<CoinPanel> ref(panel);
    kit::TextButton(w, &pill->transform(), "ShowCoinShopUI_" + std::to_string(shopTab), "+", kit::kGreen,
                    {0, 0.5f}, {64, 64}, {40, 0}, [ref, shopTab] {
                        if (ref) ref->ShowCoinShopUI(shopTab);
                    });
    // The gems, just under the coins.
    GameObject* gems = engine::CreateUIObject(w, "GemPanel", parent, anchor, {250, 70}, {pos.x, pos.y - 96});
    // With the centres 96 apart, the 80-high coin pill and this 70-high one leave 96 - 40 - 35 =
    // 21 between them.
    kit::Sliced(gems, "ui.button", engine::Color{0.06f, 0.09f, 0.18f, 0.9f})->raycastTarget = false;
    kit::Picture(w, &gems->transform(), "GemIcon", "icon-gem", {1, 0.5f}, {56, 56}, {-42, 0});
    panel->m_GemCount = kit::Label(w, &gems->transform(), "GemCount", "0", 36, {0.5f, 0.5f}, {150, 60},
                                   {-20, 0}, engine::Color{0.55f, 0.85f, 1, 1});
    return pill;
}

}  // namespace toop::menu
