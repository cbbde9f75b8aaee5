// One seeded demo match, held to a stored hash of its whole trace, so that a
// change that alters how a match plays (or what the trace says) shows up as
// this test failing and is made on purpose. The stored values are in
// tests/app/demo-trace.hash, one per processor kind: the physics rounds
// differently on some (Bullet on arm64 fuses multiply-adds), so a kind with no
// stored value skips. Refreshing the value is written there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kStored = fs::path(TOOP_SOURCE_DIR) / "tests" / "app" / "demo-trace.hash";
const char* const kArgs = "--demo --seed 7 --difficulty normal --set MatchMaxTime=3 --date-time 1700000000";

const char* Architecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i386";
#elif defined(__arm__)
    return "arm";
#elif defined(__riscv)
    return "riscv";
#else
    return "unknown";
#endif
}

// FNV-1a, 64 bits, as 16 hex digits.
std::string Fnv1a64(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The trace with the run's own directory (log lines name files in it) written as "DIR".
std::string TraceWithoutItsDirectory(const fs::path& trace, const std::string& dir) {
    std::ifstream in(trace, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t found = text.find(dir, at);
        out.append(text, at, found == std::string::npos ? std::string::npos : found - at);
        if (found == std::string::npos) break;
        out += "DIR";
        at = found + dir.size();
    }
    return out;
}

TEST(DemoTraceHash, TheSeededDemoMatchPlaysAsStored) {
    const fs::path dir = gamerun::FreshDir("trace-hash");
    const fs::path trace = dir / "demo.jsonl";
    const std::string cmd = std::string(TOOP_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                            " --config-dir " + dir.string() + " --trace " + trace.string() + " " + kArgs +
                            " > " + (dir / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_GT(fs::file_size(trace), 1000000u) << "a whole match writes megabytes of trace";
    const std::string hash = Fnv1a64(TraceWithoutItsDirectory(trace, dir.string()));
    fs::remove_all(dir);

    std::ifstream in(kStored);
    ASSERT_TRUE(in) << "cannot read " << kStored;
    std::vector<std::string> lines;
    std::string stored;
    const std::string arch = Architecture();
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, value;
        if (line.empty() || line[0] == '#' || !(words >> kind >> value) || kind != arch) {
            lines.push_back(line);
            continue;
        }
        stored = value;
    }
    in.close();

    if (const char* refresh = std::getenv("TOOP_REFRESH_TRACE_HASH");
        refresh && std::string(refresh) == "1") {
        lines.push_back(arch + " " + hash);
        std::ofstream out(kStored, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        std::printf("stored %s %s in %s\n", arch.c_str(), hash.c_str(), kStored.c_str());
        return;
    }
    if (stored.empty())
        GTEST_SKIP() << "no stored hash of the demo trace exists for " << arch << " in " << kStored
                     << " (this run gave " << hash << ")";
    EXPECT_EQ(hash, stored) << "toop --headless " << kArgs
                            << " plays another match than the stored one. If that is meant, store the new "
                               "value: TOOP_REFRESH_TRACE_HASH=1 build/toop_tests "
                               "--gtest_filter='DemoTraceHash.*'";
}

}  // namespace
