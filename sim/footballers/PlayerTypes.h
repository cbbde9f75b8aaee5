#pragma once
// The small enumerations of a footballer: commands from its controller, kinds
// of kick and roles in the side.
#include <cstdint>

namespace Gameplay {

// Index into Player::Commandes.
enum class PlayerCommandes : int32_t {
    None = 0,
    Move = 1,
    Pass = 2,
    Cross = 3,
    Shoot = 4,
    Tackle = 5,
    Sprint = 6,
    Dribble = 7,
    Press = 8,
    DiveLeft = 9,
    DiveRight = 10
};
constexpr int kCommandCount = 16;

enum class ShotTypes : int32_t {
    None = 0,
    Pass = 1,
    Cross = 2,
    Shot = 3,
    Header = 4,
    Bargardoon = 5,
    PowerShot = 6
};

enum class PlayerRoles : int32_t { GoalKeeper = 0, Attacker = 1 };

const char* ShotTypeName(ShotTypes t);

}  // namespace Gameplay
