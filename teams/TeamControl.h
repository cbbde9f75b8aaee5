/*
 * Keeps a side's state in public fields that other classes read directly; the two sides are linked
 * through OtherTeam.
 */
#pragma once
// One side of a match: its kit, its footballers and their set-ups.
#include <vector>

#include "data/Contents.h"
#include "engine/core/Behaviour.h"
#include "teams/ControlTypes.h"

namespace Gameplay {

class Player;

class TeamControl : public engine::Behaviour {
public:
    ControlTypes ControlType = ControlTypes::None;
    ControlInputTypes InputType = ControlInputTypes::None;
    // PlayerController reads this to decide what the buttons do: while false, they can also press
    // and tackle.
    bool Attack = false;
    // May be null, so test it before use.
    TeamControl* OtherTeam = nullptr;
    ScriptableObjects::Kit* m_KitData = nullptr;
    std::vector<ScriptableObjects::Player*> m_PlayerData;
    std::vector<Player*> Players;
    int PlayerCount = 0;
    int Score = 0;
    engine::Ref<Player> LastBallPlayer;
    // SetupPlayers overwrites this with its dir argument.
    float Direction = -1;  // -1: attacks towards +x

    void SetupPlayers(bool matchStart, float dir);
    void SetupPlayersLine();
    void SetupForMatchStart(bool starter);
    void SetupForFreeKick(bool starter);
    void SetGoalCelebrate();
    void SetPlayersSad();
    void ResetPlayerStates();
};

}  // namespace Gameplay
