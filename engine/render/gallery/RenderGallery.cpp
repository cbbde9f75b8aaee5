/*
 * Builds the gallery scene in a window, runs it for the requested number of frames and fills in
 * the report. The work of drawing a frame sits in a hook set on the world: it submits the overlay,
 * renders, saves the screenshot on the last frame and swaps. The loop around it only pumps window
 * events and advances the world.
 */
#include "engine/render/gallery/RenderGallery.h"

#include <SDL.h>

#include <chrono>

#include "engine/core/World.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/Window.h"

namespace engine::gallery {

void DrawGalleryOverlay(Renderer& renderer) {
    Overlay2D& o = renderer.overlay();
    Vector2 screen = o.screenSize();
    // The width follows the window's aspect, so canvas units stay square: 1280 by 720 gives a
    // canvas of 1600 by 900.
    o.SetCanvasSize({900 * screen.x / screen.y, 900});  // the UI's 900-unit-high canvas
    auto white = TextureLibrary::Get("engine.white");
    // A score panel with two team swatches.
    o.DrawTexture({20, 820, 300, 60}, white.get(), {0.05f, 0.1f, 0.2f, 0.7f});
    o.DrawTexture({32, 832, 36, 36}, white.get(), {0.9f, 0.2f, 0.2f, 1});
    o.DrawTexture({272, 832, 36, 36}, white.get(), {0.2f, 0.4f, 0.95f, 1});
    // A charge bar, filled from the left, on a dark back.
    o.DrawTexture({20, 30, 320, 26}, white.get(), {0, 0, 0, 0.5f});
    OverlayQuad bar;
    // Inset 4 units on each side of the back; at 0.65 the fill is about 203 of the 312 units wide.
    bar.rect = {24, 34, 312, 18};
    bar.texture = white.get();
    bar.tint = {1.0f, 0.6f, 0.05f, 1};
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.65f;
    o.Draw(bar);
    // A radial timer, two thirds gone, and a rotated diamond.
    OverlayQuad timer;
    timer.rect = {380, 20, 70, 70};
    timer.texture = white.get();
    timer.tint = {1, 1, 1, 0.9f};
    timer.fill = FillMethod::Radial360;
    timer.fillOrigin = 2;
    timer.fillAmount = 0.66f;
    o.Draw(timer);
    OverlayQuad diamond;
    diamond.rect = {480, 30, 50, 50};
    diamond.texture = white.get();
    diamond.tint = {0.3f, 1.0f, 0.5f, 0.9f};
    diamond.rotation = 45;
    o.Draw(diamond);
}

bool RunRenderGallery(const GalleryOptions& options, GalleryReport& report, std::string& error) {
    WindowOptions wo;
    wo.title = "Toop - render gallery";
    wo.width = options.width;
    wo.height = options.height;
    wo.vsync = options.vsync;
    auto window = Window::Open(wo, error);
    if (!window) return false;
    auto renderer = GLRenderer::Create(*window, error);
    if (!renderer) return false;
    report.glVersion = window->glVersion();

    {
        // This scope destroys the world before renderer.reset(); the window, declared first, goes
        // last.
        World world;
        world.log.echo = false;
        BuildRenderGalleryScene(world);
        using Clock = std::chrono::steady_clock;
        double renderSeconds = 0;
        int timed = 0;
        world.hooks.render = [&](World& w) {
            DrawGalleryOverlay(*renderer);
            auto t0 = Clock::now();
            renderer->Render(w);
            bool last = w.time.frameCount >= options.frames;
            // Saved before the swap, because the back buffer's contents are undefined after it.
            if (last && !options.screenshotPath.empty() &&
                !renderer->SaveScreenshot(options.screenshotPath, &error))
                return;
            window->Swap();
            if (w.time.frameCount > 1) {  // the first frame uploads every mesh and texture
                renderSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
                ++timed;
            }
        };
        for (int f = 0; f < options.frames; ++f) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) window->HandleEvent(e);
            // A fixed step, whatever the real frame time: 120 frames are 2 seconds of game time.
            world.Frame(1.0f / 60.0f);
        }
        // The hook refers to renderSeconds and timed, which are destroyed before world, so it must
        // not outlive them.
        world.hooks.render = nullptr;
        report.msPerFrame = timed ? renderSeconds * 1000.0 / timed : 0;
        report.drawCalls = renderer->stats().drawCalls;
        report.triangles = renderer->stats().triangles;
    }
    renderer.reset();
    // The caller must pass error in empty, since its text alone decides the result here.
    return error.empty();
}

}  // namespace engine::gallery
