#include "teams/TeamControl.h"

#include "footballers/Player.h"

namespace Gameplay {

// The footballers themselves come with the footballer factory; until then a
// side keeps its score, kit and direction only.
void TeamControl::SetupPlayers(bool, float dir) { Direction = dir; }
void TeamControl::SetupPlayersLine() {}
void TeamControl::SetupForMatchStart(bool) {}
void TeamControl::SetupForFreeKick(bool) {}
void TeamControl::SetGoalCelebrate() {}
void TeamControl::SetPlayersSad() {}
void TeamControl::ResetPlayerStates() {}

}  // namespace Gameplay
