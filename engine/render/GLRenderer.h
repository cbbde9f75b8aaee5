#pragma once
// The OpenGL backend (3.3 core or ES 3.0, as the window's context is): every enabled camera (in depth order)
// draws the opaque meshes front to back, then the blob shadows, then transparent meshes, trails and particles
// back to front; the overlay goes on top.
#include <memory>

#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"

namespace engine {

class Window;

class GLRenderer : public Renderer {
public:
    // Builds the shaders in the window's context; nullptr with `error` when
    // they do not compile. Destroy the renderer before the window.
    static std::unique_ptr<GLRenderer> Create(Window& window, std::string& error);
    ~GLRenderer() override;

    void Render(World& world) override;
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) override;
    Overlay2D& overlay() override;
    bool headless() const override { return false; }
    // The back buffer as drawn by the last Render, top row first, opaque.
    bool ReadPixels(Image& out) const;

    struct Impl;

private:
    explicit GLRenderer(Window& window);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
