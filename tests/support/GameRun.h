#pragma once
// Runs the game binary headless with a script, as a player's session would
// go, and reads back what it left: the trace and the saved progress.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace gamerun {

struct Run {
    int code = -1;
    std::string output;
    std::vector<nlohmann::json> frames;  // the trace, one object per frame

    // Every log line of the run, in order.
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const auto& f : frames)
            for (const auto& l : f["log"]) lines.push_back(l.get<std::string>());
        return lines;
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : Log())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Was a screen of this name open in any frame?
    bool Opened(const std::string& screen) const {
        for (const auto& f : frames)
            for (const auto& s : f["screens"])
                if (s == screen) return true;
        return false;
    }
    // What `--summary` printed: the last line of the output that is a JSON object.
    nlohmann::json Summary() const {
        size_t end = output.size();
        while (end > 0) {
            size_t start = output.rfind('\n', end - 1);
            start = start == std::string::npos ? 0 : start + 1;
            auto line = nlohmann::json::parse(output.substr(start, end - start), nullptr, false);
            if (line.is_object()) return line;
            end = start == 0 ? 0 : start - 1;
        }
        return nullptr;
    }
    std::vector<std::string> LastScreens() const {
        std::vector<std::string> out;
        if (!frames.empty())
            for (const auto& s : frames.back()["screens"]) out.push_back(s.get<std::string>());
        return out;
    }
};

// A fresh data directory for one test.
inline std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("toop-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// `toop --headless --data-dir DIR --input <script> --trace <file> <args>`.
inline Run Play(const std::filesystem::path& dir, const std::string& script, const std::string& args) {
    auto scriptFile = dir / "script.txt";
    auto traceFile = dir / "trace.jsonl";
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(TOOP_BINARY) + " --headless --data-dir " + dir.string() + " --config-dir " +
                      dir.string() + " --input " + scriptFile.string() + " --trace " + traceFile.string() +
                      " " + args + " 2>&1";
    Run r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream trace(traceFile);
    for (std::string line; std::getline(trace, line);)
        if (!line.empty()) r.frames.push_back(nlohmann::json::parse(line));
    return r;
}

// The saved progress of a data directory, read as the game reads it.
struct Store {
    engine::Log log;
    engine::KeyValueStore kv;
    explicit Store(const std::filesystem::path& dir) {
        log.echo = false;
        kv.Open(engine::KeyValueStore::PathInDirectory(dir.string()), log);
    }
    int Int(const std::string& key, int def = 0) const { return kv.GetInt(key, def); }
};

}  // namespace gamerun
