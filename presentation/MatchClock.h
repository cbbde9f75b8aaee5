#pragma once
#include <string>

namespace Gameplay {
// The HUD's clock: remaining minutes, " : ", seconds with a leading 0 up to 9 (2 : 05).
std::string MatchClockText(float matchTime);
}  // namespace Gameplay
