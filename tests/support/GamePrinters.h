#pragma once
// How the game's records print in test listings and failure messages: by what
// they are, not as raw bytes. Found by gtest through the records' namespace.
#include <gtest/gtest.h>

#include <ostream>

#include "scenes/StadiumLayouts.h"

namespace toop {

inline void PrintTo(const StadiumLayout& s, std::ostream* os) {
    *os << s.sceneName << ": field " << 2 * s.fieldSize.x << " x " << 2 * s.fieldSize.z << ", goal "
        << 2 * s.goalHalfWidth << " wide and " << s.goalHeight << " high, " << s.standTiers
        << (s.standTiers == 1 ? " tier" : " tiers") << (s.floodlights ? ", floodlights" : "");
}

}  // namespace toop
