#pragma once
// How long the process took to reach a point of its start, for the first
// frame's timing line (`--verbose`) and the start-up bench.
namespace toop {

// Milliseconds on the monotonic clock (CLOCK_MONOTONIC), the same clock in
// every process: a parent that notes it before starting a child can subtract.
double MonotonicMs();
// Milliseconds since the program's first static initialiser ran (its
// libraries loaded and linked), as near to the process start as it can see.
double MsSinceProgramStart();
// The line `--verbose` writes to stderr once the first frame is done.
void ReportFirstFrame(const char* what);

}  // namespace toop
