#pragma once
// Draws a World. The app calls Render(world) from World::hooks.render and
// then swaps the window; GLRenderer draws, NullRenderer (headless) does nothing.
#include <string>

#include "engine/render/Overlay2D.h"

namespace engine {

class World;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Every enabled camera's view of the active renderers, effects and then
    // the overlay submitted during the frame (which is cleared afterwards).
    virtual void Render(World& world) = 0;
    // Writes the last drawn frame as a PNG; call after Render, before the
    // swap. False with `error` saying why (always in a headless run).
    virtual bool SaveScreenshot(const std::string& path, std::string* error = nullptr) = 0;
    virtual Overlay2D& overlay() = 0;
    virtual bool headless() const = 0;
    const RenderStats& stats() const { return stats_; }

protected:
    RenderStats stats_;
};

}  // namespace engine
