/*
 * Opens an SDL window with a desktop GL or ES context and ties the life of both to one object.
 * Open works in a fixed order (video system, attributes, window, context, API check) and undoes
 * its own steps on failure; after a success that falls to the destructor. Sizes, refresh rate and
 * density are not stored but asked of SDL at each call, so they stay right when the window is
 * resized or moved.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/render/GLContext.h"
#include "engine/render/ImageCodec.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    // SDL counts these starts, so each successful one needs its own SDL_QuitSubSystem, on the
    // failing paths below as well as in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    const bool es = o.api == GLApi::Es;
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    // macOS gives core contexts only when they are marked forward compatible; ES has no use for
    // the flag.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, es ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (!w->window_) {
        // The message is taken before the clean-up, whose own SDL calls could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, o.minWidth, o.minHeight);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string(es ? "cannot create an OpenGL ES 3.0 context: "
                               : "cannot create an OpenGL 3.3 core context: ") +
                SDL_GetError();
        SDL_DestroyWindow(w->window_);
        // Cleared so that the destructor, which runs as `w` goes out of scope, does not destroy
        // the window and quit the video system a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Equal values mean a mismatch: ES asked and desktop given (both true), or desktop asked and
    // ES given (both false). glVersion needs a current context, so the message is built before the
    // context is deleted.
    if (es == epoxy_is_desktop_gl()) {  // a driver that gave another API than asked
        error = std::string("asked for OpenGL ") + (es ? "ES 3.0" : "3.3 core") + ", got " + w->glVersion();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(w->context_));
        w->context_ = nullptr;
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    gl::ContextCreated();
    // Read right after the context is announced, so that the destructor can tell whether the
    // current serial is still this window's.
    w->contextSerial_ = gl::CurrentContextSerial();
    w->api_ = o.api;
    w->fullscreen_ = o.fullscreen;
    // A refused swap interval does not fail the opening; vsync() then says false.
    w->SetVsync(o.vsync);
    return w;
}

Window::~Window() {
    if (context_) {
        // If another context has been announced since, the serials differ, and this window must
        // not report that one as gone.
        if (gl::CurrentContextSerial() == contextSerial_) gl::ContextDestroyed();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::SetIcon(const Image& icon) {
    if (icon.width <= 0 || icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4) return;
    // The surface borrows the icon's bytes, so it must be freed while they still exist. SDL
    // surfaces begin with the top row, so the icon should not have been through FlipRows.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height,
                                           32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

bool Window::HandleEvent(const SDL_Event& e) {
    Uint32 id = SDL_GetWindowID(window_);
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == id) {
        // Sizes are read afresh from SDL every frame; nothing to store here.
        return e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED;
    }
    // Key repeats are skipped, so holding F11 down toggles once.
    if (e.type == SDL_KEYDOWN && e.key.windowID == id && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        ToggleFullscreen();
        return true;
    }
    return false;
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // The desktop kind of fullscreen covers the screen at its present resolution, without a mode
    // change; 0 goes back to a window.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::SetVsync(bool on) {
    // The swap interval belongs to the current context, so this window's must be current when it
    // is set.
    bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    vsync_ = on && ok;
    return ok;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float Window::displayRefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL also reports a rate of 0 when the display leaves it unspecified, so callers must treat 0
    // as unknown and not divide by it.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return static_cast<float>(mode.refresh_rate);
}

float Window::displayDpi() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // Null pointers tell SDL that the horizontal and vertical densities are not wanted.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal;
}

std::string Window::glVersion() const {
    const GLubyte* v = glGetString(GL_VERSION);
    // A std::string must not be built from a null pointer, which glGetString gives on an error.
    return v ? reinterpret_cast<const char*>(v) : "";
}

}  // namespace engine
