#pragma once
// What each power does in a match, read from content/power-effects.json.
// The match's powers (MatchPowers) read the table set once at start.
#include <array>
#include <string>

namespace Gameplay {

constexpr int kPowerCount = 5;  // in PowerTypes order

struct PowerEffects {
    std::array<std::string, kPowerCount> titles;  // logical Persian, in PowerTypes order
    float extraTimeSeconds = 0;                   // added to the match clock at the kick-off
    int doubleScoreGoalValue = 1;                 // what the user's next goal counts
    float freezeSeconds = 0;                      // the computer's footballers stand still
    float slowSeconds = 0;                        // ... run slower, at slowSpeedFactor of their speed
    float slowSpeedFactor = 1;
    float noticeSeconds = 0;  // the HUD's announcement of a power stays this long
};

// English name of a power for the log ("ExtraTime"), "" outside 0..4.
const char* PowerName(int power);

// Reads `dir`/power-effects.json; throws ScriptableObjects::ContentError naming the fault.
PowerEffects LoadPowerEffects(const std::string& dir);

void SetPowerEffects(const PowerEffects& effects);
const PowerEffects& ActivePowerEffects();

}  // namespace Gameplay
