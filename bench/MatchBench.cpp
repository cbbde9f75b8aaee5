// How fast a headless match runs: frames per second of a stadium scene and
// simulated seconds per wall-clock second of a whole match.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Session.h"

namespace {

std::unique_ptr<toop::Session> StartSession(const std::string& dir, bool demo) {
    toop::Options o;
    o.headless = true;
    o.demo = demo;
    o.scene = "Court1";
    o.dataDir = dir;
    auto s = std::make_unique<toop::Session>(o);
    s->world().log.echo = false;
    std::string error;
    if (!s->Start(error)) return nullptr;
    return s;
}

void BM_HeadlessMatchFrame(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "toop-bench").string();
    auto s = StartSession(dir, true);
    if (!s) {
        state.SkipWithError("session did not start");
        return;
    }
    for (int i = 0; i < 300; ++i) s->Frame(1.0f / 60);  // past the intro, into play
    for (auto _ : state) s->Frame(1.0f / 60);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessMatchFrame);

void BM_WholeDemoMatch(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "toop-bench").string();
    double simulated = 0;
    for (auto _ : state) {
        auto s = StartSession(dir, true);
        if (!s) {
            state.SkipWithError("session did not start");
            return;
        }
        long frames = 0;
        while (!s->MatchOver() && frames < 60L * 60 * 30) {
            s->Frame(1.0f / 60);
            ++frames;
        }
        simulated += frames / 60.0;
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDemoMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
