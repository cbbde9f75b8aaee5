#pragma once
// The stadium screen: shelves of the stadiums and of the balls or the floors
// (frontend/ItemShelf), with ways to the main menu and to the item store.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}
namespace ScriptableObjects {
class DataStorage;
}

namespace UI {

class ItemsPanel;

// Opens "StoreUI" and selects tab `tab` of its tab control (when it has one).
void OpenStore(int tab);

class InventoryUI : public engine::Behaviour {
public:
    engine::Ref<ItemsPanel> m_ItemsPanel;
    engine::GameObject* m_BallShelf = nullptr;
    engine::GameObject* m_FloorShelf = nullptr;
    engine::Text* m_FieldPanelLabel = nullptr;

    void BtnClose();       // back to the main menu
    void BtnAddCoin();     // the item store on tab 2
    void BtnFieldPanel();  // the floors in place of the balls, or back
};

// The store's coin tab: the balances of coins and gems.
class StoreBalance : public engine::Behaviour {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    engine::Text* m_Coins = nullptr;
    engine::Text* m_Gems = nullptr;
    void Update() override;
};

}  // namespace UI
