/*
 * Turns a job value into its name by using the value as an index into a fixed table of strings.
 */
#include "teams/Jobs.h"

namespace Gameplay {

// The returned pointer is to static storage, so the caller may keep it and must not free it.
const char* JobName(Jobs j) {
    // The position in this table is the job's number in the enum, so both lists must keep the same
    // order. A name added or moved here alone would shift the names after it.
    static const char* const kNames[] = {"None",
                                         "Idle",
                                         "WaitForPass",
                                         "WaitForBall",
                                         "HelpAttacker",
                                         "DistanceFromAttacker",
                                         "MoveToPosition",
                                         "PushForward",
                                         "Attack",
                                         "AttackToCross",
                                         "Avoid",
                                         "WaitToPass",
                                         "Pass",
                                         "Cross",
                                         "Shoot",
                                         "GoalKeep",
                                         "GoalKeepDefence",
                                         "GoalKeepDive",
                                         "Save",
                                         "Rush",
                                         "BallInHand",
                                         "WaitToFreeKick",
                                         "WaitToThrow",
                                         "WaitToStartMatch",
                                         "WaitToGoalKick",
                                         "FreeKick",
                                         "GoalKick",
                                         "FallBack",
                                         "DefendPosition",
                                         "ChaseBall",
                                         "ChaseBallOwner",
                                         "Tackle",
                                         "RunToInitPosition",
                                         "GoalCelebrate",
                                         "GoalCelebrateOthers"};
    // Tackle is 31 and picks kNames[31]. A value cast from a bad integer, such as -1 or 35, fails
    // the range test and gives "?" instead of reading outside the table. The bound 35 is the
    // table's length and must grow with it.
    auto i = static_cast<int32_t>(j);
    return i >= 0 && i < 35 ? kNames[i] : "?";
}

}  // namespace Gameplay
