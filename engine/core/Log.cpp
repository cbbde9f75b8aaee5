/*
 * Stores each line twice: in a list that TakeFrameLines empties and in a history of limited
 * length.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(const std::string& line) {
    frame_.push_back(line);
    all_.push_back(line);
    if (all_.size() > 4096) all_.erase(all_.begin(), all_.begin() + 2048);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> Log::TakeFrameLines() {
    std::vector<std::string> out;
    out.swap(frame_);
    return out;
}

}  // namespace engine
