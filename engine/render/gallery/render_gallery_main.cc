// The render gallery as a command: opens a window, runs the gallery scene,
// writes a screenshot and prints the cost of a frame. Not part of the CMake
// build (the engine library holds no main); docs/rendering.md has the one
// line that builds it against libengine.a.
//
//   render_gallery [screenshot.png] [frames]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/render/gallery/RenderGallery.h"

int main(int argc, char** argv) {
    engine::gallery::GalleryOptions options;
    options.screenshotPath = argc > 1 ? argv[1] : "render-gallery.png";
    if (argc > 2) options.frames = std::max(2, std::atoi(argv[2]));
    engine::gallery::GalleryReport report;
    std::string error;
    if (!engine::gallery::RunRenderGallery(options, report, error)) {
        std::fprintf(stderr, "render_gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf("GL: %s\n", report.glVersion.c_str());
    std::printf("frame: %.2f ms (%d frames at %dx%d, vsync off)\n", report.msPerFrame, options.frames,
                options.width, options.height);
    std::printf("draw calls: %d, triangles: %d\n", report.drawCalls, report.triangles);
    std::printf("screenshot: %s\n", options.screenshotPath.c_str());
    return 0;
}
