/*
 * Numbers the jobs a footballer can be given and declares the lookup of their names.
 */
#pragma once
#include <cstdint>

namespace Gameplay {

// The values run from 0 to 34 without gaps because JobName indexes its table with them. A new job
// needs a name at the same position and a larger bound there.
enum class Jobs : int32_t {
    None = 0,
    Idle = 1,
    WaitForPass = 2,
    WaitForBall = 3,
    HelpAttacker = 4,
    DistanceFromAttacker = 5,
    MoveToPosition = 6,
    PushForward = 7,
    Attack = 8,
    AttackToCross = 9,
    Avoid = 10,
    WaitToPass = 11,
    Pass = 12,
    Cross = 13,
    Shoot = 14,
    GoalKeep = 15,
    GoalKeepDefence = 16,
    GoalKeepDive = 17,
    Save = 18,
    Rush = 19,
    BallInHand = 20,
    WaitToFreeKick = 21,
    WaitToThrow = 22,
    WaitToStartMatch = 23,
    WaitToGoalKick = 24,
    FreeKick = 25,
    GoalKick = 26,
    FallBack = 27,
    DefendPosition = 28,
    ChaseBall = 29,
    ChaseBallOwner = 30,
    Tackle = 31,
    RunToInitPosition = 32,
    GoalCelebrate = 33,
    GoalCelebrateOthers = 34
};

const char* JobName(Jobs j);

}  // namespace Gameplay
