#include "app/WindowedRunner.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Session.h"
#include "app/SdlInput.h"

namespace toop {

int RunWindowed(const Options& o) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "toop: no display to open a window on; run with --headless\n");
        return 3;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "toop: cannot open a window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("Toop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "toop: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 3;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    SDL_GL_SetSwapInterval(1);

    Session session(o);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "toop: %s\n", error.c_str());
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    bool quit = false;
    session.readPlatformInput = [&](engine::World& w) {
        if (PumpSdlEvents(window, w.input)) quit = true;
    };
    session.world().hooks.render = [&](engine::World&) {
        glClearColor(0.42f, 0.68f, 0.36f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    };
    long frameLimit = o.frames ? *o.frames : -1;
    double secondsLimit = o.seconds ? *o.seconds : -1;
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    for (long frame = 0; !quit; ++frame) {
        if (frameLimit >= 0 && frame >= frameLimit) break;
        if (secondsLimit >= 0 && elapsed >= secondsLimit) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        elapsed += dt;
        session.Frame(static_cast<float>(dt));
        if (session.assets().platform.quitRequested()) break;
    }
    if (o.summary) std::printf("%s\n", session.SummaryLine().c_str());
    session.world().hooks.render = nullptr;
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace toop
