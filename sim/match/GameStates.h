#pragma once
#include <cstdint>

namespace Gameplay {

enum class GameStates : int32_t {
    MatchIntro = 0,
    ReadyToStart = 1,
    Play = 2,
    Goal = 3,
    Out = 4,
    OutThrow = 5,
    BehindOut = 6,
    GoalKick = 7,
    Corner = 8,
    CornerKick = 9,
    End = 10,
    FreeKick = 11,
    MatchHalf = 12,
    Foul = 13,
    FoulFreeKick = 14,
    ShowField = 15
};

const char* GameStateName(GameStates s);
// The name's state, or false when the name is unknown.
bool GameStateFromName(const char* name, GameStates& out);

}  // namespace Gameplay
