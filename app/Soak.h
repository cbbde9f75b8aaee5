#pragma once
#include "app/Options.h"

namespace toop {
// Plays options.soak seeded autopilot matches headless, prints one JSON line
// per match and a closing line; returns 1 when any invariant broke.
int RunSoak(const Options& options);
}  // namespace toop
