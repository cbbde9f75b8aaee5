// How fast a headless match runs: the frame time in play, whole autopilot
// matches of 3, 5 and 10 minutes (simulated seconds per wall-clock second),
// and the cold start of a match run (content, progress, sounds, the stadium).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/Session.h"
#include "match/GameControl.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Made once: synthesising the sounds is part of a run's start, not of a match.
std::shared_ptr<const SoundSynth::SoundBank> Sounds() {
    static const auto bank = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    return bank;
}

std::string DataDir() { return (std::filesystem::temp_directory_path() / "toop-bench").string(); }

std::unique_ptr<toop::Session> StartSession(int minutes, uint64_t seed,
                                            std::shared_ptr<const SoundSynth::SoundBank> sounds) {
    toop::Options o;
    o.headless = true;
    o.demo = o.autopilot = true;
    o.scene = "Court1";
    o.dataDir = DataDir();
    o.seed = seed;
    o.sets = {{"MatchMaxTime", std::to_string(minutes)}};
    auto s = std::make_unique<toop::Session>(o, std::move(sounds));
    s->world().log.echo = false;
    std::string error;
    if (!s->Start(error)) return nullptr;
    return s;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Frames of one whole match, to its end screen (or a stuck match's limit).
long PlayToTheEnd(toop::Session& s, int minutes) {
    const long limit = static_cast<long>((3.0 * minutes * 60 + 120) / kDt);
    long frames = 0;
    while (!s.MatchOver() && frames < limit) {
        s.Frame(kDt);
        ++frames;
    }
    return frames;
}

void BM_FrameInPlay(benchmark::State& state) {
    auto s = StartSession(3, 1, Sounds());
    if (!s) {
        state.SkipWithError("session did not start");
        return;
    }
    for (int i = 0; i < 600; ++i) s->Frame(kDt);  // past the intro, into play
    for (auto _ : state) s->Frame(kDt);
}
BENCHMARK(BM_FrameInPlay)->Unit(benchmark::kMicrosecond);

// A whole autopilot match of state.range(0) minutes, a new seed each time.
void BM_WholeAutopilotMatch(benchmark::State& state) {
    const int minutes = static_cast<int>(state.range(0));
    double simulated = 0, wall = 0;
    long frames = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = StartSession(minutes, seed++, Sounds());
        state.ResumeTiming();
        if (!s) {
            state.SkipWithError("session did not start");
            return;
        }
        const auto start = Clock::now();
        long f = PlayToTheEnd(*s, minutes);
        wall += Seconds(Clock::now() - start);
        frames += f;
        simulated += f * static_cast<double>(kDt);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeAutopilotMatch)->Arg(3)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// What `toop --headless --demo` pays before the first frame: sounds, content,
// saved progress and the stadium scene.
void BM_ColdStart(benchmark::State& state) {
    for (auto _ : state) {
        auto s = StartSession(3, 1, nullptr);
        if (!s) {
            state.SkipWithError("session did not start");
            return;
        }
        s->Frame(kDt);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
