/*
 * Numbers the states of a footballer and declares the lookup of their names. The values run from 0
 * to 32 without a gap because the lookup indexes a table with them, so a new state needs a name at
 * the same position.
 */
#pragma once
#include <cstdint>

namespace Gameplay {

enum class PlayerStates : int32_t {
    Idle = 0,
    FreeWalk = 1,
    Stop = 2,
    PostTackle = 3,
    Tackle = 4,
    Tackled = 5,
    Slide = 6,
    Turn = 7,
    PreKick = 8,
    Pass = 9,
    Cross = 10,
    Shoot = 11,
    PostKick = 12,
    Header = 13,
    Flip = 14,
    JumpShot = 15,
    Falling = 16,
    Fall = 17,
    GetUp = 18,
    Wave = 19,
    GoalKeep = 20,
    BallInHandOut = 21,
    Throw = 22,
    GKTackle = 23,
    GKDiveLeft = 24,
    GKDiveRight = 25,
    Save = 26,
    SaveLow = 27,
    Celebrate = 28,
    Sad = 29,
    Dribble1 = 30,
    Dribble2 = 31,
    Warm1 = 32
};

const char* PlayerStateName(PlayerStates s);

}  // namespace Gameplay
