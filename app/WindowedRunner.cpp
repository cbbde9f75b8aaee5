#include "app/WindowedRunner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GLChoice.h"
#include "app/SdlInput.h"
#include "app/Session.h"
#include "app/StartClock.h"
#include "engine/font/Font.h"
#include "engine/physics/Physics.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"
#include "scenes/art/GameIcon.h"

namespace toop {

namespace {

// Waits out the rest of the frame when a target frame rate is set and the
// swap did not wait for the display (no vsync, as under a virtual display).
void PaceFrame(int targetFrameRate, Uint64 frameStart) {
    if (targetFrameRate <= 0) return;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = 1.0 / targetFrameRate - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// How long a hidden window sleeps between looks at its events.
constexpr int kHiddenWindowSleepMs = 100;

bool WindowShown(const engine::Window& window) {
    const Uint32 flags = SDL_GetWindowFlags(window.sdlWindow());
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

// SDL falls back to its offscreen or dummy video driver when no display can
// be reached, and a window there is never seen. They count only when
// SDL_VIDEODRIVER asks for them (one name, or a comma-separated list where SDL takes one).
bool InvisibleDriverNotAskedFor() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string list = std::string(",") + (asked ? asked : "") + ",";
    return list.find("," + driver + ",") == std::string::npos;
}

// Holds the video system started to look at its driver until the window is gone.
struct VideoSystem {
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~VideoSystem() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

}  // namespace

int RunWindowed(const Options& o) {
    engine::GLApi api;
    if (std::string why; !ChooseGLApi(o.gl, api, why)) {  // a bad setting first: it is the user's to mend
        std::fprintf(stderr, "toop: %s\n", why.c_str());
        return 2;
    }
    // Checked first: without such a font every button would be blank.
    std::string missing;
    if (!engine::Font::Interface().CoversInterfaceText(missing)) {
        std::fprintf(stderr,
                     "toop: no installed font can draw the game's Persian text (none has %s).\n"
                     "Install one, e.g.: sudo apt-get install fonts-noto-core   (or fonts-dejavu-core)\n",
                     missing.c_str());
        return 3;
    }
    const char* noDisplay = "toop: no display to open a window on; run with --headless\n";
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs(noDisplay, stderr);
        return 3;
    }
    const VideoSystem video;  // a failure to start is said by Window::Open below
    if (video.started && InvisibleDriverNotAskedFor()) {
        std::fputs(noDisplay, stderr);
        return 3;
    }
    std::string error;
    engine::WindowOptions wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.api = api;
    auto window = engine::Window::Open(wo, error);
    if (!window) {
        std::fprintf(stderr, "toop: %s\n", error.c_str());  // the error says what failed
        return 3;
    }
    window->SetIcon(art::PaintGameIcon(64));
    auto renderer = engine::GLRenderer::Create(*window, error);
    if (!renderer) {
        std::fprintf(stderr, "toop: cannot draw in the window: %s\n", error.c_str());
        return 3;
    }
    int code = 0;
    {
        Session session(o);
        session.world().input.keyLabeller = SdlKeyLabel;
        session.assets().platform.displayDpi = window->displayDpi();  // --dpi, read by Start, wins
        if (!session.Start(error)) {
            std::fprintf(stderr, "toop: %s\n", error.c_str());
            return 2;
        }
        session.world().log.Write("window: GL " + window->glVersion());
        // The display's rate, for FixFrameRate (the splash scene's); 60 when it does not say.
        const float hz = window->displayRefreshRate();
        session.assets().platform.refreshRate = hz > 0 ? hz : 60.0f;
        bool quit = false;
        SdlGamepads pads;
        std::vector<std::string> pendingShots;
        session.onScreenshot = [&](const std::string& path) { pendingShots.push_back(path); };
        session.onResize = [&](int width, int height) {
            SDL_SetWindowSize(window->sdlWindow(), width, height);
        };
        session.readPlatformInput = [&](engine::World& w) {
            if (PumpSdlEvents(*window, w.input, &pads)) quit = true;
        };
        auto saveShot = [&](const std::string& path) {
            std::string why;
            if (!renderer->SaveScreenshot(path, &why))
                session.world().log.Write("runner: screenshot " + path + " failed: " + why);
        };
        engine::UIRenderer ui;
        session.world().hooks.render = [&](engine::World& w) {
            ui.Submit(w, renderer->overlay());
            // Bodies drawn between their last two physics steps, so that a flying ball moves every frame.
            if (w.physics) w.physics->BeginDrawnPoses(w.fixedStepFraction());
            renderer->Render(w);
            if (w.physics) w.physics->EndDrawnPoses();
            for (auto& path : pendingShots) saveShot(path);
            pendingShots.clear();
        };
        long frameLimit = o.frames ? *o.frames : -1;
        double secondsLimit = o.seconds ? *o.seconds : -1;
        Uint64 last = SDL_GetPerformanceCounter();
        double elapsed = 0;
        bool lastFrame = false;
        for (long frame = 0; !quit && !lastFrame; ++frame) {
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            if (session.recording()) dt = 1.0 / 60;
            elapsed += dt;
            if (!WindowShown(*window)) {
                // Nobody sees a hidden or minimised window: sleep until an event
                // (the window coming back, a close) instead of drawing unseen frames.
                // The game stands still meanwhile, as it would in the background.
                --frame;
                SDL_WaitEventTimeout(nullptr, kHiddenWindowSleepMs);
                if (PumpSdlEvents(*window, session.world().input)) quit = true;
                if (secondsLimit >= 0 && elapsed >= secondsLimit) break;  // run time counts on
                continue;
            }
            lastFrame = (frameLimit >= 0 && frame + 1 >= frameLimit) ||
                        (secondsLimit >= 0 && elapsed >= secondsLimit);
            // A scripted run takes its final screenshot of the last frame it draws.
            if (lastFrame && !o.screenshotFile.empty()) pendingShots.push_back(o.screenshotFile);
            session.Frame(static_cast<float>(dt));
            window->Swap();
            if (frame == 0 && o.verbose) ReportFirstFrame("first frame presented");
            PaceFrame(session.assets().platform.targetFrameRate, now);
            if (session.assets().platform.quitRequested()) break;
            if (session.TraceFailed()) break;
        }
        if (!session.FinishTrace(error)) {
            std::fprintf(stderr, "toop: %s\n", error.c_str());
            code = 2;
        }
        if (o.summary) std::printf("%s\n", session.SummaryLine().c_str());
        session.world().hooks.render = nullptr;
    }
    return code;
}

}  // namespace toop
