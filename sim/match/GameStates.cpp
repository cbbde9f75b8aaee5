/*
 * Turns match states into names and back through one table, whose order must follow the enum's
 * values 0 to 15. Adding a state means extending the table and both limits of 16. An unknown name
 * leaves `out` untouched.
 */
#include "match/GameStates.h"

#include <cstring>

namespace Gameplay {

namespace {
const char* const kNames[] = {"MatchIntro", "ReadyToStart", "Play",         "Goal",       "Out", "OutThrow",
                              "BehindOut",  "GoalKick",     "Corner",       "CornerKick", "End", "FreeKick",
                              "MatchHalf",  "Foul",         "FoulFreeKick", "ShowField"};
}

const char* GameStateName(GameStates s) {
    auto i = static_cast<int32_t>(s);
    return i >= 0 && i < 16 ? kNames[i] : "?";
}

bool GameStateFromName(const char* name, GameStates& out) {
    for (int i = 0; i < 16; ++i)
        if (std::strcmp(name, kNames[i]) == 0) {
            out = static_cast<GameStates>(i);
            return true;
        }
    return false;
}

}  // namespace Gameplay
