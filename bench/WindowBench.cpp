// What a windowed frame costs, three ways in the same window and run: a bare
// clear-and-swap frame; a floor frame (clear, one full-screen lit and textured
// quad, the interface's text, swap), the least a match frame could cost; and a
// match frame of the Court1 demo. Ends with one JSON line. Needs a display.
//   toop_window_bench [frames] [--scene NAME] [--screenshot FILE] [--gl desktop|es]
// (FILE: the match frame; the GL as the game chooses it: --gl, else $TOOP_GL)
// Mesa's llvmpipe rasterizes on the calling thread alone (LP_NUM_THREADS=0)
// unless the environment says otherwise: with its threads, the wall time of a
// frame on a shared machine says more about the other processes than the frame.
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GLChoice.h"
#include "app/Session.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of a clock, in ms: the whole process (the driver's rasterizer
// threads too) or the calling thread alone.
double CpuMillis(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time of a frame, and the CPU time all threads spent on it: on a loaded
// machine the driver's threads wait for cores, which the wall time counts and
// the CPU time does not. The main thread's share is what the rasterizer
// threads cannot take: the game, the draw calls, the driver's vertex work and
// binning, and the copy to the display.
struct FrameCost {
    double wallMs = 0, cpuMs = 0, mainMs = 0;
};

FrameCost MillisPerFrame(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 20; ++i) frame();  // warm up: first draws upload meshes and textures
    glFinish();
    const auto start = Clock::now();
    const double cpuStart = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
    const double mainStart = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < frames; ++i) frame();
    glFinish();
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames,
            (CpuMillis(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / frames,
            (CpuMillis(CLOCK_THREAD_CPUTIME_ID) - mainStart) / frames};
}

// A field of /proc/self/status or /proc/self/smaps_rollup, in MB (0 when absent).
double MegabytesOf(const char* file, const char* field) {
    std::ifstream in(file);
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0) return std::atof(line.c_str() + n) / 1024.0;
    return 0;
}

double ResidentMegabytes() { return MegabytesOf("/proc/self/status", "VmRSS:"); }
// The process's own memory: its anonymous pages (heap, stacks, the driver's
// buffers and compiled shaders), what the game can make smaller.
double OwnMegabytes() { return MegabytesOf("/proc/self/smaps_rollup", "Anonymous:"); }

// The floor: a camera, a light, one lit and textured quad filling the view,
// and a line of interface text like the match's clock and score.
void BuildFloorScene(engine::World& w) {
    using namespace engine;
    GameObject* cam = w.CreateGameObject("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject* sun = w.CreateGameObject("Light");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    const float distance = 10;
    const float height = 2 * distance * std::tan(30 * kDeg2Rad) * 1.05f;
    GameObject* quad = w.CreateGameObject("Floor");
    quad->transform().SetPosition({0, 0, distance});
    auto* r = quad->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Create(MeshBuilder::Quad(height * 16 / 9, height), "floor");
    auto m = Material::Create(ShaderKind::Lit);
    m->mainTexture = TextureLibrary::Get("Floor1");
    r->materials = {m};
    GameObject* canvas = CreateCanvasRoot(w, "Hud");
    GameObject* text = CreateUIObject(w, "Clock", &canvas->transform(), {0.5f, 1}, {600, 80}, {0, -60});
    AddText(text, "0      4 : 55      0", 56);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    std::string screenshot, scene = "Court1", gl;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            screenshot = argv[++i];
        else if (std::strcmp(argv[i], "--gl") == 0 && i + 1 < argc)
            gl = argv[++i];
        else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc)
            scene = argv[++i];
        else
            frames = std::max(1, std::atoi(argv[i]));
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "toop_window_bench: needs a display (run under Xvfb)\n");
        return 3;
    }
    setenv("LP_NUM_THREADS", "0", 0);  // before the driver is loaded
    const double rssAtStart = ResidentMegabytes(), ownAtStart = OwnMegabytes();
    std::string error;
    engine::WindowOptions wo;
    wo.vsync = false;  // measure the work, not the display's refresh
    if (!toop::ChooseGLApi(gl, wo.api, error)) {
        if (error.empty()) error = "--gl " + gl + ": not desktop or es";
        std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        return 2;
    }
    auto window = engine::Window::Open(wo, error);
    auto renderer = window ? engine::GLRenderer::Create(*window, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        return 3;
    }
    const double rssWindow = ResidentMegabytes(), ownWindow = OwnMegabytes();
    const FrameCost bare = MillisPerFrame(frames, [&] {
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->Swap();
    });
    const double rssBare = ResidentMegabytes(), ownBare = OwnMegabytes();

    toop::Options o;
    o.headless = true;  // fixed frame delta; the window below draws it
    o.fullPresentation = true;
    o.demo = true;
    o.scene = scene;
    o.dataDir = (std::filesystem::temp_directory_path() / "toop-window-bench").string();
    toop::Session session(o);
    session.world().log.echo = false;
    if (!session.Start(error)) {  // content first: the floor uses its textures
        std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        return 2;
    }
    const double rssStarted = ResidentMegabytes(), ownStarted = OwnMegabytes();
    engine::UIRenderer ui;
    FrameCost floor;
    {
        engine::World floorWorld;
        floorWorld.log.echo = false;
        BuildFloorScene(floorWorld);
        floorWorld.hooks.render = [&](engine::World& w) {
            ui.Submit(w, renderer->overlay());
            renderer->Render(w);
        };
        floor = MillisPerFrame(frames, [&] {
            floorWorld.Frame(1.0f / 60);
            window->Swap();
        });
    }
    // The floor's tile is the bench's, not the match's (whose pitch has a
    // picture of its own): let it go so that the match's memory is its own.
    engine::TextureLibrary::Release("Floor1");

    const double rssFloor = ResidentMegabytes(), ownFloor = OwnMegabytes();
    session.world().hooks.render = [&](engine::World& w) {
        ui.Submit(w, renderer->overlay());
        renderer->Render(w);
    };
    for (int i = 0; i < 300; ++i) {  // into open play
        session.Frame(1.0f / 60);
        window->Swap();
    }
    const FrameCost match = MillisPerFrame(frames, [&] {
        session.Frame(1.0f / 60);
        window->Swap();
    });
    const int draws = renderer->stats().drawCalls;
    const int triangles = renderer->stats().triangles;
    if (!screenshot.empty()) {
        session.world().hooks.render = [&](engine::World& w) {
            ui.Submit(w, renderer->overlay());
            renderer->Render(w);
            if (!renderer->SaveScreenshot(screenshot, &error))
                std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        };
        session.Frame(1.0f / 60);
        window->Swap();
    }
    // The same frames without the interface: what the overlay costs.
    session.world().hooks.render = [&](engine::World& w) { renderer->Render(w); };
    const FrameCost bareMatch = MillisPerFrame(frames, [&] {
        session.Frame(1.0f / 60);
        window->Swap();
    });
    session.world().hooks.render = nullptr;
    const double rss = ResidentMegabytes(), own = OwnMegabytes();
    int textures = 0;
    const double textureMb = engine::TextureLibrary::MadeBytes(&textures) / (1024.0 * 1024.0);
    std::printf("bare clear-and-swap frame: %.3f ms (CPU of all threads %.3f ms, main thread %.3f ms)\n",
                bare.wallMs, bare.cpuMs, bare.mainMs);
    std::printf("floor frame:               %.3f ms (CPU %.3f ms, main %.3f ms)\n", floor.wallMs, floor.cpuMs,
                floor.mainMs);
    std::printf(
        "windowed match frame:      %.3f ms (CPU %.3f ms, main %.3f ms; %.2f x the floor, %.2f x bare; CPU "
        "%.2f x the floor)\n",
        match.wallMs, match.cpuMs, match.mainMs, match.wallMs / floor.wallMs, match.wallMs / bare.wallMs,
        match.cpuMs / floor.cpuMs);
    std::printf("without the interface:     %.3f ms (CPU %.3f ms, main %.3f ms)\n", bareMatch.wallMs,
                bareMatch.cpuMs, bareMatch.mainMs);
    std::printf("match frame draws:         %d (%d triangles)\n", draws, triangles);
    std::printf(
        "resident memory:           %.1f MB (at start %.1f, window and GL %.1f, the bare frames %.1f, then "
        "content\n"
        "                           and sounds %.1f, then the floor drawn %.1f, then the match drawn %.1f; "
        "%d "
        "textures\n"
        "                           hold %.1f MB of pixels)\n",
        rss, rssAtStart, rssWindow - rssAtStart, rssBare - rssWindow, rssStarted - rssBare,
        rssFloor - rssStarted, rss - rssFloor, textures, textureMb);
    // Resident pages are the process's own (heap, the driver's buffers and
    // compiled shaders), shared with the display (the window's images) or
    // mapped from files: the libraries' code, the GL driver's and its shader
    // compiler's above all, which other processes share.
    const char* rollup = "/proc/self/smaps_rollup";
    const double anonymous = MegabytesOf(rollup, "Anonymous:"), shared = MegabytesOf(rollup, "Pss_Shmem:");
    std::printf(
        "                           of which anonymous %.1f, with the display %.1f, from files %.1f\n",
        anonymous, shared, MegabytesOf(rollup, "Rss:") - anonymous - shared);
    std::printf(
        "own (anonymous) memory:    %.1f MB (at start %.1f, window and GL %.1f, the bare frames %.1f, then "
        "content\n"
        "                           and sounds %.1f, then the floor drawn %.1f, then the match drawn %.1f)\n",
        own, ownAtStart, ownWindow - ownAtStart, ownBare - ownWindow, ownStarted - ownBare,
        ownFloor - ownStarted, own - ownFloor);
    std::printf("gl:                        %s, LP_NUM_THREADS=%s\n", window->glVersion().c_str(),
                std::getenv("LP_NUM_THREADS"));
    std::printf(
        "{\"bare_ms\": %.3f, \"floor_ms\": %.3f, \"match_ms\": %.3f, \"draws\": %d, \"rss_mb\": %.1f, "
        "\"own_mb\": %.1f}\n",
        bare.wallMs, floor.wallMs, match.wallMs, draws, rss, own);
    return 0;
}
