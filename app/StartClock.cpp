/*
 * Measures elapsed time on the monotonic clock, which setting the system's date does not disturb,
 * against a start mark taken during static initialisation.
 */
#include "app/StartClock.h"

#include <time.h>

#include <cstdio>

namespace toop {

double MonotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

namespace {
// Initialised with the other statics, before main.
const double kProgramStartMs = MonotonicMs();
}  // namespace

double MsSinceProgramStart() { return MonotonicMs() - kProgramStartMs; }

void ReportFirstFrame(const char* what) {
    // Read once, so both printed figures describe the same instant.
    const double now = MonotonicMs();
    std::fprintf(stderr, "toop: %s %.1f ms after the program started (monotonic clock %.3f ms)\n", what,
                 now - kProgramStartMs, now);
}

}  // namespace toop
