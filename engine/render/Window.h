#pragma once
// The game's window with its OpenGL context (SDL2, libepoxy): OpenGL 3.3 core,
// or OpenGL ES 3.0 as on phones (GLApi.h). Route every SDL event through HandleEvent: it follows resizes and
// turns F11 into a fullscreen toggle.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GLApi.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Toop";
    int width = 1280, height = 720;
    bool vsync = true;
    bool fullscreen = false;
    bool resizable = true;
    // Smallest size the user can shrink it to: the interface is laid out for
    // anything from a portrait phone to 21:9, not for a sliver.
    int minWidth = 320, minHeight = 240;  // as small as the --window option allows
    GLApi api = PlatformGLApi();
};

struct Image;

class Window {
public:
    // nullptr with `error` saying why (no display, no GL 3.3 or ES 3.0 as asked).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when the event was about this window (resize, F11) and has been handled.
    bool HandleEvent(const SDL_Event& event);
    void ToggleFullscreen();
    // The picture the desktop shows for the window (task bar, title bar).
    void SetIcon(const Image& icon);
    bool fullscreen() const { return fullscreen_; }
    // False when the driver refuses a swap interval of 1.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }

    void Swap();
    void MakeCurrent();
    // Pixels GL draws into (larger than the window size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    SDL_Window* sdlWindow() const { return window_; }
    // Refresh rate of the current mode of the display the window is on, in
    // hertz; 0 when the display does not say.
    float displayRefreshRate() const;
    // The display's dots an inch as SDL reports them (the diagonal's); 0 when it cannot say.
    float displayDpi() const;
    // "4.5 (Core Profile) Mesa ...", "OpenGL ES 3.2 Mesa ..." and the like.
    std::string glVersion() const;
    GLApi api() const { return api_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    uint64_t contextSerial_ = 0;
    bool fullscreen_ = false;
    bool vsync_ = false;
    GLApi api_ = GLApi::Desktop;
};

}  // namespace engine
