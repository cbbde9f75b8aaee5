#include "app/Runner.h"

#include <cstdio>

namespace toop {
int RunMain(int, char**) { return 0; }
}  // namespace toop
