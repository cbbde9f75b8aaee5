#pragma once
// The stadium screen: a shell around an empty item list, with ways to the
// main menu and to the item store.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace UI {

class ItemsPanel;

// Opens "StoreUI" and selects tab `tab` of its tab control (when it has one).
void OpenStore(int tab);

class InventoryUI : public engine::Behaviour {
public:
    engine::Ref<ItemsPanel> m_ItemsPanel;

    void BtnClose();       // back to the main menu
    void BtnAddCoin();     // the item store on tab 2
    void BtnFieldPanel();  // a sound, nothing else
};

}  // namespace UI
