#pragma once
// Builds one footballer from a kit and a footballer record of the catalogue:
// the right body template, the kit's shirt, the footballer's skin and hair.
#include <string>

#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class Kit;
class Player;
}  // namespace ScriptableObjects

namespace Gameplay {

class Player;

class PlayerCreator : public engine::Behaviour {
public:
    static engine::Ref<PlayerCreator> GeneralCreator;

    std::string PlayerPrefab1 = "Footballer";    // template of an outfield footballer
    std::string PlayerGKPrefab1 = "GoalKeeper";  // template of a goalkeeper

    void Awake() override { GeneralCreator = this; }

    // nullptr (and a log line) when the template is missing or has no footballer.
    Player* CreatePlayer(ScriptableObjects::Kit* kitData, ScriptableObjects::Player* playerData, bool GK);
    void ChangePlayer(Player* player, int teamNum, int playerNum) {}
};

}  // namespace Gameplay
