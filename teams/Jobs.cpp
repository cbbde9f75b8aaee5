/*
 * Turns a job's number into text by using it as an index into a table kept in enum order.
 */
#include "teams/Jobs.h"

namespace Gameplay {

const char* JobName(Jobs j) {
    static const char* const kNames[] = {
        "None", "Idle", "WaitForPass", "WaitForBall", "HelpAttacker", "DistanceFromAttacker",
        "MoveToPosition", "PushForward", "Attack", "AttackToCross", "Avoid", "WaitToPass", "Pass",
        "Cross", "Shoot", "GoalKeep", "GoalKeepDefence", "GoalKeepDive"};
    auto i = static_cast<int32_t>(j);
    // Numbers outside 0 to 17 give "?".
    return i >= 0 && i < 18 ? kNames[i] : "?";
}

}  // namespace Gameplay
