#pragma once
// The panel of the stadium screen that holds its item shelves. Before its
// first frame it hides its (unused) item panel and parks its selection frame
// out of sight.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class UIImage;
}  // namespace engine

namespace UI {

class ItemUpgradeBar;

class ItemsPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_MainItemPanel;
    engine::Ref<engine::GameObject> m_SelectFrame;
    engine::Ref<engine::UIImage> m_ItemImage;  // where an upgrade sparkle appears
    std::vector<engine::Ref<ItemUpgradeBar>> m_UpgradeBars;

    void Start() override;
    // Opens the item store on its tab 2 in place of the screen this panel is on.
    void BtnStore();
    // A short sparkle over the item picture, gone after 3 seconds, with "Coin1".
    void ShowUpgradeParticle();
};

}  // namespace UI
