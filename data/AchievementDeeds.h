#pragma once
// What the player does that achievements count. Each achievement of the
// catalogue names its deed ("m_CountedWhen"); the game reports deeds here,
// where they happen, and every achievement counting that deed moves on. Saving
// is the caller's, in the same commit as the deed itself.
#include <array>
#include <string>

namespace ScriptableObjects {

class Contents;

namespace deeds {
inline constexpr const char* kPurchase = "purchase";   // an item or footballer bought
inline constexpr const char* kGoal = "goal";           // a goal of the user's side in a paid match
inline constexpr const char* kWin = "win";             // a won match (friendly or cup)
inline constexpr const char* kFriendly = "friendly";   // a friendly played to its end
inline constexpr const char* kCupWin = "cup";          // a won cup's prize taken
inline constexpr const char* kAllBalls = "allBalls";   // progress: the number of balls owned
inline constexpr const char* kWheelSpin = "wheel";     // a spin of the reward wheel
inline constexpr const char* kTopLevel = "topLevel";   // a footballer upgraded to the top level
inline constexpr const char* kVideo = "video";         // a rewarded video watched
inline constexpr const char* kNewStadium = "stadium";  // a stadium bought
inline constexpr std::array<const char*, 10> kAll = {
    kPurchase, kGoal, kWin, kFriendly, kCupWin, kAllBalls, kWheelSpin, kTopLevel, kVideo, kNewStadium};
bool Known(const std::string& deed);
}  // namespace deeds

// `times` steps of every achievement counting `deed` (0 or less: nothing).
void CountDeed(Contents& contents, const std::string& deed, int times = 1);
// Progress of every achievement counting `deed` raised to `value` (never lowered).
void ReachDeed(Contents& contents, const std::string& deed, int value);

}  // namespace ScriptableObjects
