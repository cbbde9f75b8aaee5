/*
 * Cuts the time to whole minutes and seconds, then pads the seconds: 125.9 gives 2 : 05.
 */
#include "presentation/MatchClock.h"

#include <cmath>

namespace Gameplay {

std::string MatchClockText(float matchTime) {
    int minutes = static_cast<int>(matchTime / 60.0f);
    int seconds = static_cast<int>(std::fmod(matchTime, 60.0f));
    return std::to_string(minutes) + " : " + (seconds <= 9 ? "0" : "") + std::to_string(seconds);
}

}  // namespace Gameplay
