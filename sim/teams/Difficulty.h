#pragma once
// How well the computer plays. Easy is the computer's plain brain; Normal and
// Hard add what a real defender and keeper do, with the figures of
// content/difficulty.json. The level of the match under way is set once
// before it starts (the saved choice, or the runner's --difficulty).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Gameplay {

enum class DifficultyLevel : int32_t { Easy = 0, Normal = 1, Hard = 2 };
constexpr int kDifficultyLevels = 3;

// What one level adds to the computer's brains (all off at Easy).
struct DifficultyRules {
    bool active = false;             // false: the plain brain, nothing below applies
    float pressDistance = 0;         // the defender nearest a carrier this close closes him down
    float tackleReach = 0;           // the presser tries a tackle once the ball is this near
    float tackleReaction = 0;        // seconds between one try and the next
    float tackleChance = 0;          // chance that a try at a moving carrier is a tackle
    float standingTackleChance = 0;  // the same at a carrier standing still
    float tackleSuccess = 0;         // chance that a tackle is timed well (a poor one slides behind the ball)
    float tackleLead = 0;            // seconds of the carrier's run the presser aims ahead
    float coverDistance = 0;         // the second defender stands this far goal-side of the carrier
    float coverFollow = 0;           // how quickly his spot follows the carrier (per second)
    float secondChaseDistance = 0;   // a loose ball this near the second nearest: he chases it too
    float diveChance = 0;            // chance that the keeper goes for a shot it can reach
    float diveReach = 0;             // widest dive, across the goal
    float rushDistance = 0;          // a carrier through on goal this near is met by the keeper
    float keeperTackleReach = 0;     // the rushing keeper tackles from this near
    float shotChargeMin = 0;         // a shot's charge is drawn between these two
    float shotChargeMax = 0;
    float powerShotChance = 0;       // chance that a shot is a power shot
    float farPostChance = 0;         // chance that a shot aims at the post away from the keeper
    float postInset = 0;             // how far inside the post that aim is
    float clearLine = 0;             // a line to goal this far from every opponent is open
    float angleTime = 0;             // a shooter without an open line works an angle this long
    float blockedSpeed = 0;          // a carrier slower than this with an opponent in front ...
    float blockedTime = 0;           // ... for this long passes back or goes round
    float blockedReach = 0;          // an opponent in front this near blocks the carrier
    float blockedAgainTime = 0;      // blocked again this soon after going round: he passes
    float goRoundStep = 0;           // going round, he steps this far sideways off the blocker ...
    float goRoundForward = 0;        // ... and this far on towards the goal
    float standingSpeed = 0;         // a carrier slower than this stands (standingTackleChance)
    float pressSprintDistance = 0;   // the presser sprints while farther than this from the ball
    float coverSprintDistance = 0;   // the cover sprints while farther than this from his spot
    float lateTackleLag = 0;         // a poor tackle slides to where the ball was this long ago
    float angleStepForward = 0;      // working an angle: a step this far towards the goal ...
    float angleStepAcross = 0;       // ... and this far across, towards the middle
    float diveShotSpeed = 0;         // the keeper dives only for balls faster than this
    float diveSoonest = 0;           // ... passing it no sooner than this (its dive's start) ...
    float diveLatest = 0;            // ... and no later than this from now
    float diveWideMargin = 0;        // a shot this far wide of the post still counts as on target
    float rushCoverWidth = 0;        // a team-mate goal-side within this across: not through on goal
    float keeperTackleReaction = 0;  // the rushing keeper's first try, after the ball came in reach
};

// How the match feels, the same at every level.
struct ControlFeel {
    float keyGapSeconds = 0;         // a dribble runs on through a gap in the arrow keys this short
    float controlSwitchSeconds = 0;  // this soon after the control moved, it moves on ...
    float controlSwitchMargin = 0;   // ... only to one this much nearer than the one in control
    float keeperHoldSeconds = 0;     // the user's keeper lets a held ball go by itself after this long
    float netGrip = 0;               // how quickly the net takes a ball's speed (per second)
    float avoidLookAhead = 0;        // a body this near ahead on a footballer's way is gone round ...
    float avoidClearance = 0;        // ... passing its centre this far to the side
};

struct DifficultyTable {
    std::array<DifficultyRules, kDifficultyLevels> levels{};
    ControlFeel feel;
};

const char* DifficultyName(DifficultyLevel level);
// "easy", "normal" or "hard".
bool DifficultyFromName(const std::string& name, DifficultyLevel& out);

// Reads `dir`/difficulty.json; throws ScriptableObjects::ContentError naming the fault.
DifficultyTable LoadDifficultyTable(const std::string& dir);

// The level the match plays at and its rules.
void SetDifficultyTable(const DifficultyTable& table);
void SetActiveDifficulty(DifficultyLevel level);
DifficultyLevel ActiveDifficulty();
const DifficultyRules& ActiveRules();
const ControlFeel& Feel();
// The runner's --difficulty: wins over the saved choice while set.
void SetDifficultyOverride(std::optional<DifficultyLevel> level);
std::optional<DifficultyLevel> DifficultyOverride();

}  // namespace Gameplay
