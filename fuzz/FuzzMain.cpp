// toop_fuzz TARGET [--seconds S] [--seed N] [--out DIR]
//
// Feeds one loader (content, script, store or controls) seeded random inputs for S
// seconds and prints what it tried. A finding (a broken promise of the loader,
// an exception that is not its error, a crash or an input that runs longer
// than 20 seconds) is written to DIR with the seed and the input's number;
// the exit code is 1 when there was any. Built with sanitizers by
// scripts/fuzz.sh, which also gives a crash's sanitizer report.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;
using namespace toop::fuzz;

namespace {

constexpr unsigned kHangSeconds = 20;

// Where the input in flight is kept, so that a crash or a hang leaves it behind.
std::string g_currentPath;

void OnHang(int) {
    const char msg[] =
        "toop_fuzz: an input ran longer than 20 seconds (a hang); the one before it is in the work folder's "
        "current file\n";
    (void)!write(2, msg, sizeof msg - 1);
    _exit(3);
}

void Save(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: toop_fuzz content|script|store|controls [--seconds S] [--seed N] [--out DIR]\n");
        return 2;
    }
    const std::string name = argv[1];
    double seconds = 60;
    uint64_t seed = 1;
    fs::path out = "build/fuzz";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--seconds")
            seconds = std::atof(v.c_str());
        else if (a == "--seed")
            seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--out")
            out = v;
        else {
            std::fprintf(stderr, "toop_fuzz: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    std::unique_ptr<FuzzTarget> target = name == "content"    ? MakeContentTarget()
                                         : name == "script"   ? MakeScriptTarget()
                                         : name == "store"    ? MakeStoreTarget()
                                         : name == "controls" ? MakeControlsTarget()
                                                              : nullptr;
    if (!target) {
        std::fprintf(stderr, "toop_fuzz: no target named %s\n", name.c_str());
        return 2;
    }
    // Scratch files on the RAM disk when there is one: a store is written per input.
    const fs::path scratchRoot = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path work = scratchRoot / ("toop-fuzz-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::create_directories(out);
    g_currentPath = (work / "current").string();
    target->Setup(work.string());
    std::signal(SIGALRM, OnHang);

    std::fprintf(stderr, "toop_fuzz %s: seed %llu, scratch and last input in %s\n", name.c_str(),
                 static_cast<unsigned long long>(seed), work.c_str());
    Mutator m(seed);
    long tried = 0, accepted = 0, rejected = 0, findings = 0;
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (elapsed() < seconds) {
        alarm(kHangSeconds);
        Outcome o = target->RunOne(m);
        alarm(0);
        ++tried;
        // On the RAM disk, so cheap: after a crash (the sanitizer's report says where) the
        // input it died on is still there, and the seed reproduces the whole run.
        Save(g_currentPath, target->lastInput());
        switch (o.kind) {
            case Outcome::Kind::Accepted:
                ++accepted;
                break;
            case Outcome::Kind::Rejected:
                ++rejected;
                break;
            case Outcome::Kind::Finding: {
                ++findings;
                const fs::path file =
                    out / (name + "-finding-" + std::to_string(seed) + "-" + std::to_string(tried));
                Save(file, target->lastInput());
                std::fprintf(stderr, "toop_fuzz %s: input %ld (seed %llu): %s\n  kept in %s\n", name.c_str(),
                             tried, static_cast<unsigned long long>(seed), o.what.c_str(), file.c_str());
                break;
            }
        }
    }
    fs::remove_all(work);
    std::printf(
        "{\"target\":\"%s\",\"seed\":%llu,\"seconds\":%.0f,\"inputs\":%ld,\"accepted\":%ld,\"rejected\":%ld,"
        "\"findings\":%ld,\"inputsPerSecond\":%.0f}\n",
        name.c_str(), static_cast<unsigned long long>(seed), elapsed(), tried, accepted, rejected, findings,
        tried / std::max(elapsed(), 1e-9));
    return findings ? 1 : 0;
}
