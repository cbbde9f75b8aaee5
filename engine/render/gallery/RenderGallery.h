#pragma once
// The renderer's gallery: a small stadium built in code (striped pitch with
// white lines, goals, a stand, low-poly figures with blob shadows, a ball with
// a shot trail, a particle burst and a few overlay widgets), for judging the
// look by eye and for timing a frame.
#include <string>

namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace engine::gallery {

// Fills the world; the camera is tagged "MainCamera" and frames the pitch
// from above the -z touch line, as the match camera does.
void BuildRenderGalleryScene(World& world);
// Submits the gallery's overlay widgets (call every frame before Render).
void DrawGalleryOverlay(Renderer& renderer);

struct GalleryOptions {
    int frames = 120;  // frames to run (1/60 s of game time each)
    int width = 1280, height = 720;
    std::string screenshotPath;  // empty: none
    bool vsync = false;          // off, so that the timing is the renderer's
};

struct GalleryReport {
    double msPerFrame = 0;  // Render + swap, averaged over the frames after the first
    int drawCalls = 0, triangles = 0;
    std::string glVersion;
};

// Opens a window, runs the gallery and writes the screenshot of its last frame.
bool RunRenderGallery(const GalleryOptions& options, GalleryReport& report, std::string& error);

}  // namespace engine::gallery
