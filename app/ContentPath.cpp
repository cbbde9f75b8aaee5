#include "app/ContentPath.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace toop {

std::vector<std::string> ContentCandidates(const std::string& exe) {
    fs::path bin = fs::path(exe).parent_path();
    // TOOP_DATA_FROM_BIN is the install's data directory relative to its
    // binary directory ("../share/toop" for the usual layout).
    return {(bin / TOOP_DATA_FROM_BIN / "content").lexically_normal().string(), (bin / "content").string()};
}

std::string FindContentDir(const std::string& option, std::string& error) {
    if (!option.empty()) return option;
    if (const char* env = std::getenv("TOOP_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot find the content files: the binary's own path is unknown (" + ec.message() +
                "); give --content DIR or set TOOP_CONTENT";
        return {};
    }
    std::string tried;
    for (const std::string& dir : ContentCandidates(exe.string())) {
        // A place that is there but cannot be read is passed over like a missing one.
        if (::access((fs::path(dir) / "catalogue.json").c_str(), R_OK) == 0) return dir;
        tried += (tried.empty() ? "" : ", ") + dir;
    }
    error = "cannot find the content files (looked in " + tried + "); give --content DIR or set TOOP_CONTENT";
    return {};
}

}  // namespace toop
