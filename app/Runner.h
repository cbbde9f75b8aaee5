#pragma once

namespace toop {
// Parses the command line and runs the game (windowed or headless).
int RunMain(int argc, char** argv);
}  // namespace toop
