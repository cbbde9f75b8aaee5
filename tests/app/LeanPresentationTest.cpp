// A headless run skips what only a window shows (poses of bones no rule
// reads, look-abouts, hover, kit textures, HUD texts, labels, particles);
// with --full-presentation it keeps all of it. Nothing a rule reads may
// differ: the traces of both ways are the same byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "match/GameControl.h"

namespace fs = std::filesystem;

namespace toop::testing {

namespace {

struct HeadlessRun {
    std::string scene = "Court1";
    uint64_t seed = 1;
    bool demo = true;
    std::string script;  // input script text, if any
    long frames = 0;     // 0: until the match is over
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The trace of one headless run, lean or full.
std::string TraceOf(const HeadlessRun& r, bool full) {
    static const auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    const fs::path dir = fs::temp_directory_path() / ("toop-lean-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Options o;
    o.headless = true;
    o.fullPresentation = full;
    o.demo = o.autopilot = r.demo;
    o.scene = r.scene;
    o.seed = r.seed;
    o.dataDir = (dir / "data").string();
    o.traceFile = (dir / "trace.jsonl").string();
    o.sets = {{"MatchMaxTime", "1"}};
    if (!r.script.empty()) {
        o.inputFile = (dir / "input.txt").string();
        std::ofstream(o.inputFile) << r.script;
    }
    std::string trace;
    {
        Session s(o, sounds);
        s.world().log.echo = false;
        std::string error;
        EXPECT_TRUE(s.Start(error)) << error;
        const long limit = r.frames > 0 ? r.frames : 60L * 60 * 4;
        for (long i = 0; i < limit; ++i) {
            s.Frame(1.0f / 60);
            if (r.frames == 0 && s.MatchOver()) break;
        }
        if (r.frames == 0) {
            EXPECT_TRUE(s.MatchOver()) << "seed " << r.seed;
        }
    }
    trace = ReadAll(o.traceFile);
    fs::remove_all(dir);
    return trace;
}

void ExpectSameTraces(const HeadlessRun& r, const std::string& what) {
    const std::string lean = TraceOf(r, false), full = TraceOf(r, true);
    ASSERT_GT(lean.size(), 1000u) << what;
    if (lean == full) return;
    // Name the first frame that differs rather than print two long traces.
    std::istringstream a(lean), b(full);
    std::string la, lb;
    for (int line = 1; std::getline(a, la) && std::getline(b, lb); ++line)
        if (la != lb) {
            ADD_FAILURE() << what << ": frame " << line << " differs\n lean: " << la.substr(0, 400)
                          << "\n full: " << lb.substr(0, 400);
            return;
        }
    ADD_FAILURE() << what << ": one trace is longer (" << lean.size() << " against " << full.size()
                  << " bytes)";
}

}  // namespace

TEST(LeanPresentation, WholeDemoMatchesTraceTheSameAsWithFullPresentation) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        HeadlessRun r;
        r.seed = seed;
        r.scene = seed == 3 ? "Court2" : seed == 4 ? "Court3" : "Court1";
        ExpectSameTraces(r, "demo match, seed " + std::to_string(seed) + " in " + r.scene);
    }
}

TEST(LeanPresentation, MenuLeftByAPointerAndAMatchPlayedByKeysTraceTheSame) {
    HeadlessRun r;
    r.scene = "MainMenu";
    r.demo = false;
    r.frames = 60 * 20;
    r.script =
        "0.5 mouse move 640 360\n"
        "1.0 mouse move 200 600\n"
        "1.5 mouse down 640 300\n"
        "1.6 mouse up 640 300\n"
        "4.0 mouse move 900 200\n"
        "5.0 key down Return\n"
        "5.1 key up Return\n"
        "6.0 mouse down 1000 100\n"
        "6.1 mouse up 1000 100\n"
        "8.0 key down Space\n"
        "9.0 key up Space\n"
        "10.0 key down LeftArrow\n"
        "12.0 key down A\n"
        "12.5 key up A\n"
        "14.0 key up LeftArrow\n";
    ExpectSameTraces(r, "menu and match run");
}

}  // namespace toop::testing
