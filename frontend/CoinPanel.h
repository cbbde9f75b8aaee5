#pragma once
// The coin counter of the menu screens: shows the balance (and the gems) and opens the coin
// shop on a tab, closing the menu screen it sits on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}
namespace ScriptableObjects {
class DataStorage;
}

class CoinPanel : public engine::Behaviour {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    engine::Ref<engine::Text> m_CoinCount;
    engine::Ref<engine::Text> m_GemCount;

    void Start() override { Update(); }
    void Update() override;
    // Opens "CoinShopUI" on tab `num`, then closes "MainMenuUI", "SquadUI" and
    // "StadiumUI" (whichever is open).
    void ShowCoinShopUI(int num);
};
