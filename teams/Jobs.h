/*
 * Numbers the jobs 0 to 17 without gaps, because JobName indexes its table by value: 12 gives
 * "Pass".
 */
#pragma once
#include <cstdint>

namespace Gameplay {

enum class Jobs : int32_t {
    None = 0, Idle = 1, WaitForPass = 2, WaitForBall = 3, HelpAttacker = 4, DistanceFromAttacker = 5,
    MoveToPosition = 6, PushForward = 7, Attack = 8, AttackToCross = 9, Avoid = 10, WaitToPass = 11,
    Pass = 12, Cross = 13, Shoot = 14, GoalKeep = 15, GoalKeepDefence = 16, GoalKeepDive = 17
};

const char* JobName(Jobs j);

}  // namespace Gameplay
