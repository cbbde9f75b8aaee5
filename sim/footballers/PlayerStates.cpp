/*
 * Turns a footballer state into a readable name by using its number as a table index. Table order
 * must follow the enum, and a value outside 0 to 32 gives "?" instead of a read past the end.
 */
#include "footballers/PlayerStates.h"

namespace Gameplay {

const char* PlayerStateName(PlayerStates s) {
    static const char* const kNames[] = {
        "Idle",          "FreeWalk", "Stop",     "PostTackle", "Tackle",      "Tackled",  "Slide",
        "Turn",          "PreKick",  "Pass",     "Cross",      "Shoot",       "PostKick", "Header",
        "Flip",          "JumpShot", "Falling",  "Fall",       "GetUp",       "Wave",     "GoalKeep",
        "BallInHandOut", "Throw",    "GKTackle", "GKDiveLeft", "GKDiveRight", "Save",     "SaveLow",
        "Celebrate",     "Sad",      "Dribble1", "Dribble2",   "Warm1"};
    auto i = static_cast<int32_t>(s);
    return i >= 0 && i < 33 ? kNames[i] : "?";
}

}  // namespace Gameplay
