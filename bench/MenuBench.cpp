// What the menu scene's screens cost in a window: each screen opened alone
// over the menu scene, in turn, in one run: the frame that opens it (the
// template built, its pictures and glyphs made and uploaded, its first draw),
// then, once its entrance is over, a held frame and its draws. One JSON line
// a screen, then one for the run. Needs a display.
//   toop_menu_bench [frames] [--screen NAME] [--screenshots DIR]
// (--screen, repeatable: only those screens; DIR: a PNG of each held frame)
// Mesa's llvmpipe rasterizes on the calling thread alone (LP_NUM_THREADS=0)
// unless the environment says otherwise, so that wall and CPU time agree.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GLChoice.h"
#include "app/Session.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/MenuScreens.h"
#include "screens/UISystem.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Cost {
    double wallMs = 0, cpuMs = 0;
};

// Wall and CPU time of `frames` calls of `step`, the GL's queue drained at both ends.
template <class F>
Cost Measure(int frames, F&& step) {
    glFinish();
    const auto start = Clock::now();
    const double cpu = CpuMillis();
    for (int i = 0; i < frames; ++i) step();
    glFinish();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames,
            (CpuMillis() - cpu) / frames};
}

void CloseEveryScreen() {
    while (UISystem::m_Main && !UISystem::m_Main->m_UIStack.empty())
        UISystem::RemoveUI(UISystem::m_Main->m_UIStack.front().get());
}

// Opens the screen and draws its first frame; a function of its own so that
// a profiler can take it alone (valgrind --toggle-collect='*OpenScreen*').
template <class F>
[[gnu::noinline]] bool OpenScreen(const std::string& name, F&& frame) {
    const bool shown = UISystem::ShowUI(name) != nullptr;
    frame();
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    std::vector<std::string> only;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc)
            only.push_back(argv[++i]);
        else if (std::strcmp(argv[i], "--screenshots") == 0 && i + 1 < argc)
            shots = argv[++i];
        else
            frames = std::max(1, std::atoi(argv[i]));
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "toop_menu_bench: needs a display (run under Xvfb)\n");
        return 3;
    }
    setenv("LP_NUM_THREADS", "0", 0);  // before the driver is loaded
    std::string error;
    engine::WindowOptions wo;
    wo.vsync = false;  // measure the work, not the display's refresh
    if (!toop::ChooseGLApi("", wo.api, error)) {
        std::fprintf(stderr, "toop_menu_bench: %s\n", error.c_str());
        return 2;
    }
    auto window = engine::Window::Open(wo, error);
    auto renderer = window ? engine::GLRenderer::Create(*window, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "toop_menu_bench: %s\n", error.c_str());
        return 3;
    }

    toop::Options o;
    o.headless = true;  // fixed frame delta and date; the window below draws it
    o.fullPresentation = true;
    o.scene = "MainMenu";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "toop-menu-bench";
    std::filesystem::remove_all(data);  // a first start's progress every run
    o.dataDir = data.string();
    toop::Session session(o);
    session.world().log.echo = false;
    if (!session.Start(error)) {
        std::fprintf(stderr, "toop_menu_bench: %s\n", error.c_str());
        return 2;
    }
    engine::UIRenderer ui;
    std::string shotFile;
    session.world().hooks.render = [&](engine::World& w) {
        ui.Submit(w, renderer->overlay());
        renderer->Render(w);
        if (!shotFile.empty() && !renderer->SaveScreenshot(shotFile, &error))
            std::fprintf(stderr, "toop_menu_bench: %s\n", error.c_str());
        shotFile.clear();
    };
    auto frame = [&] {
        session.Frame(1.0f / 60);
        window->Swap();
    };
    for (int i = 0; i < 90; ++i) frame();  // the scene's fade from black

    std::vector<std::string> screens = toop::MenuScreenNames();
    if (!only.empty()) screens = only;
    double worstOpen = 0;
    int worstDraws = 0;
    for (const std::string& name : screens) {
        CloseEveryScreen();
        for (int i = 0; i < 5; ++i) frame();
        bool shown = true;
        const Cost open = Measure(1, [&] { shown = OpenScreen(name, frame); });
        if (!shown) {
            std::fprintf(stderr, "toop_menu_bench: no screen %s\n", name.c_str());
            continue;
        }
        const Cost second = Measure(1, frame);
        for (int i = 0; i < 60; ++i) frame();  // the entrance plays out
        const Cost held = Measure(frames, frame);
        const int draws = renderer->stats().drawCalls;
        if (!shots.empty()) {
            std::filesystem::create_directories(shots);
            shotFile = (std::filesystem::path(shots) / (name + ".png")).string();
            frame();
        }
        worstOpen = std::max(worstOpen, open.wallMs);
        worstDraws = std::max(worstDraws, draws);
        std::printf(
            "{\"screen\": \"%s\", \"open_ms\": %.2f, \"open_cpu_ms\": %.2f, \"second_ms\": %.2f, "
            "\"frame_ms\": "
            "%.2f, \"draws\": %d}\n",
            name.c_str(), open.wallMs, open.cpuMs, second.wallMs, held.wallMs, draws);
    }
    std::printf(
        "{\"screens\": %zu, \"worst_open_ms\": %.2f, \"most_draws\": %d, \"LP_NUM_THREADS\": \"%s\"}\n",
        screens.size(), worstOpen, worstDraws, std::getenv("LP_NUM_THREADS"));
    return 0;
}
