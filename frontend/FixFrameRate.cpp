/*
 * Sets the target once, in Start, so a later change of the display's rate is not followed.
 */
#include "frontend/FixFrameRate.h"

#include <cfenv>
#include <cmath>

#include "engine/platform/Platform.h"

int FixFrameRate::FrameRateFor(float refreshRate) {
    // Written as a negation because NaN fails the >= test and so takes the fallback too.
    if (!(refreshRate >= 1) || !std::isfinite(refreshRate)) return kUnknownRefreshRate;
    std::fesetround(FE_TONEAREST);  // nearbyint: halves go to the even neighbour
    return static_cast<int>(std::nearbyint(refreshRate));
}

void FixFrameRate::Start() {
    if (m_Platform) m_Platform->targetFrameRate = FrameRateFor(m_Platform->refreshRate);
}
