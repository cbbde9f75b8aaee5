// What a windowed match frame costs next to a bare clear-and-swap frame of
// the same window, measured in the same run. Needs a display.
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Session.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisPerFrame(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 20; ++i) frame();  // warm up: first draws upload meshes and textures
    glFinish();
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "toop_window_bench: needs a display (run under Xvfb)\n");
        return 3;
    }
    std::string error;
    engine::WindowOptions wo;
    wo.vsync = false;  // measure the work, not the display's refresh
    auto window = engine::Window::Open(wo, error);
    auto renderer = window ? engine::GLRenderer::Create(*window, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        return 3;
    }
    double bare = MillisPerFrame(frames, [&] {
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->Swap();
    });

    toop::Options o;
    o.headless = true;  // fixed frame delta; the window below draws it
    o.demo = true;
    o.scene = "Court1";
    o.dataDir = (std::filesystem::temp_directory_path() / "toop-window-bench").string();
    toop::Session session(o);
    session.world().log.echo = false;
    if (!session.Start(error)) {
        std::fprintf(stderr, "toop_window_bench: %s\n", error.c_str());
        return 2;
    }
    engine::UIRenderer ui;
    session.world().hooks.render = [&](engine::World& w) {
        ui.Submit(w, renderer->overlay());
        renderer->Render(w);
    };
    for (int i = 0; i < 300; ++i) {  // into open play
        session.Frame(1.0f / 60);
        window->Swap();
    }
    double match = MillisPerFrame(frames, [&] {
        session.Frame(1.0f / 60);
        window->Swap();
    });
    session.world().hooks.render = nullptr;
    std::printf("bare clear-and-swap frame: %.3f ms\n", bare);
    std::printf("windowed match frame:      %.3f ms\n", match);
    std::printf("ratio:                     %.2f\n", match / bare);
    std::printf("gl:                        %s\n", window->glVersion().c_str());
    return 0;
}
