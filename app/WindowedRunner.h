#pragma once
#include "app/Options.h"

namespace toop {
// Opens a window and runs the same frames as a headless run, in real time.
int RunWindowed(const Options& options);
}  // namespace toop
