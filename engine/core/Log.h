#pragma once
// The engine's log: plain lines without levels. Lines of the current frame are
// kept for the trace; every line is also echoed to standard error unless quiet.
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    void Write(const std::string& line);
    // Lines written since the last call, oldest first.
    std::vector<std::string> TakeFrameLines();
    const std::vector<std::string>& All() const { return all_; }
    bool echo = true;

private:
    std::vector<std::string> frame_;
    std::vector<std::string> all_;
};

}  // namespace engine
