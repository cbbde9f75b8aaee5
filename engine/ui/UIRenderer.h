#pragma once
// Hands the interface to the renderer's overlay: every canvas of the world in
// draw order, then the frame's immediate-mode textures. Call it from the
// render hook before Renderer::Render. It also tells the scene's event system
// the screen's size, so that layout and pointers use the drawn size from the
// next frame on. With a headless renderer (an overlay that does not record)
// it does nothing. Small pictures are drawn from the interface font's atlas
// pages (UIPictureAtlas), so that a screen takes few draws.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPictureAtlas.h"
#include "engine/ui/UITree.h"

namespace engine {

class Overlay2D;
class Texture;
class World;

class UIRenderer {
public:
    void Submit(World& world, Overlay2D& overlay);
    // The quads of the last Submit (for tests and tools).
    const UIDrawList& lastDrawList() const { return list_; }

    // Turns one quad into the overlay's terms (a rectangle with a rotation);
    // exposed for tests.
    static OverlayQuad ToOverlay(const UIQuad& q, const Texture* texture);

private:
    const Texture* TextureFor(World& world, const std::string& name);

    UIDrawList list_;
    RootCanvasCache canvasCache_;
    std::unordered_map<std::string, const Texture*> frameTextures_;
    std::set<std::string> reported_;         // missing textures already logged
    std::unique_ptr<UIPictureAtlas> atlas_;  // made on the first drawn frame
};

}  // namespace engine
