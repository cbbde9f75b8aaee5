#pragma once
// A real window with the GL renderer, for the tests that look at what was
// drawn (under Xvfb in CI), and where their PNGs go. Engine headers only: the
// engine's own tests use it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"

namespace shots {

// The GL the windowed tests draw with: $TOOP_GL (desktop or es), else the
// platform's. CTest runs the windowed tests a second time with TOOP_GL=es
// (cmake/TestsOnES.cmake).
inline engine::GLApi TestGLApi() {
    engine::GLApi api = engine::PlatformGLApi();
    const char* name = std::getenv("TOOP_GL");
    if (name && *name && !engine::GLApiFromName(name, api))
        ADD_FAILURE() << "TOOP_GL: '" << name << "' is not desktop or es";
    return api;
}

// The directory named by `variable` when set, to keep the PNGs for the eye;
// else the tests' temporary directory. The ES run's pictures go to an "es"
// folder inside, so that the two runs of a test, side by side in CTest, never
// write the same file.
inline std::filesystem::path ShotDir(const char* variable = "TOOP_UI_SHOTS") {
    const char* dir = std::getenv(variable);
    std::filesystem::path base = dir ? dir : ::testing::TempDir();
    if (TestGLApi() == engine::GLApi::Es) base /= "es";
    std::filesystem::create_directories(base);
    return base;
}

class GLWindow {
public:
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
    engine::UIRenderer ui;

    // False, with `error` saying why, where there is no display or no such
    // GL: the test skips then.
    bool Open(std::string& error, int width = 1280, int height = 720, bool resizable = false,
              engine::GLApi api = TestGLApi()) {
        Close();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            error = "no display";
            return false;
        }
        engine::WindowOptions o;
        o.width = width;
        o.height = height;
        o.vsync = false;
        o.resizable = resizable;
        o.api = api;
        window = engine::Window::Open(o, error);
        if (!window) {
            error = "no GL window: " + error;
            return false;
        }
        renderer = engine::GLRenderer::Create(*window, error);
        if (!renderer) window.reset();
        return renderer != nullptr;
    }
    // Every frame of `world` is drawn here from now on, its canvases over the
    // scene. A frame is shown when the next one starts, so that the last one
    // drawn is still in the buffer a screenshot reads.
    void Draw(engine::World& world, bool canvases = true) {
        drawn_ = false;
        world.hooks.render = [this, canvases](engine::World& w) {
            if (drawn_) window->Swap();
            if (canvases) ui.Submit(w, renderer->overlay());
            renderer->Render(w);
            drawn_ = true;
        };
    }
    // Before the world or this window goes.
    static void Stop(engine::World& world) { world.hooks.render = nullptr; }
    void Close() {
        renderer.reset();
        window.reset();
    }
    ~GLWindow() { Close(); }

    // The last frame drawn, saved as `name` in `dir` and read back from the PNG.
    engine::Image Shot(const std::string& name, const std::filesystem::path& dir = ShotDir()) {
        const std::string path = (dir / name).string();
        std::string error;
        engine::Image image;
        EXPECT_TRUE(renderer->SaveScreenshot(path, &error)) << path << ": " << error;
        EXPECT_TRUE(engine::LoadPng(path, image, error)) << path << ": " << error;
        return image;
    }

private:
    bool drawn_ = false;
};

}  // namespace shots
