#pragma once
// What the runner records of a frame: one JSON object per frame for the trace,
// and the summary printed at exit.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace toop {

std::string TraceFrame(const engine::World& world, const std::vector<std::string>& logLines);
std::string Summary(const engine::World& world);

}  // namespace toop
