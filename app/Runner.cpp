#include "app/Runner.h"

#include <cstdio>

namespace toop {
int RunMain(int, char**) {
    std::puts("toop");
    return 0;
}
}  // namespace toop
