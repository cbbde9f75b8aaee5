#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {
// Wholly outside its clip (a list entry scrolled out of view): it draws no
// pixel, and left out it neither costs vertices nor splits batches.
bool ClippedAway(const UIQuad& q) {
    if (!q.clipped) return false;
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vector2& c : q.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const Rect& r = q.clip;
    return x1 <= r.x || x0 >= r.x + r.width || y1 <= r.y || y0 >= r.y + r.height;
}

// Two unclipped quads match whatever their clip rectangles hold.
bool SameClip(const UIQuad& a, const UIQuad& b) {
    return a.clipped == b.clipped &&
           (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                           a.clip.height == b.clip.height));
}
}  // namespace

OverlayQuad UIRenderer::ToOverlay(const UIQuad& q, const Texture* texture) {
    // The corners of a placed rectangle: bottom edge c0->c1, left edge c0->c3.
    Vector2 e1 = q.corners[1] - q.corners[0];
    Vector2 e2 = q.corners[3] - q.corners[0];
    Vector2 centre = (q.corners[0] + q.corners[2]) * 0.5f;
    float w = e1.magnitude(), h = e2.magnitude();
    float angle = std::atan2(e1.y, e1.x) * kRad2Deg;
    // Without width the bottom edge has no direction, so the turn comes from the left edge, which
    // stands 90 degrees ahead of it.
    if (w < 1e-6f) angle = std::atan2(e2.y, e2.x) * kRad2Deg - 90;
    // A mirrored element (a negative scale): the turn above mirrors both axes
    // or none, so the vertical texture coordinates are swapped to make it one.
    const bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
    OverlayQuad o;
    o.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    o.rotation = std::fabs(angle) < 1e-4f ? 0 : angle;
    Vector2 uv0 = q.uvs[0], uv2 = q.uvs[2];
    if (mirrored) std::swap(uv0.y, uv2.y);
    o.uv = {uv0.x, uv0.y, uv2.x - uv0.x, uv2.y - uv0.y};
    o.tint = q.color;
    o.texture = texture;
    // Only radial fills reach the overlay as fills; linear ones were already cut to a smaller
    // quad.
    if (q.radial.amount < 1) {
        o.fill = FillMethod::Radial360;
        o.fillAmount = q.radial.amount;
        o.fillOrigin = q.radial.origin;
        o.fillClockwise = q.radial.clockwise;
    }
    return o;
}

const Texture* UIRenderer::TextureFor(World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = frameTextures_.find(name); it != frameTextures_.end()) return it->second;
    std::string error;
    auto tex = TextureLibrary::Get(name, &error);
    // A missing name is logged once in this renderer's life. The null is kept for the frame too,
    // so its other quads do not search again.
    if (!tex && reported_.insert(name).second) world.log.Write("UIRenderer: " + error);
    frameTextures_[name] = tex.get();  // the library keeps it alive
    return tex.get();
}

void UIRenderer::Submit(World& world, Overlay2D& overlay) {
    if (!overlay.recording) return;
    EventSystem& es = EventSystem::Ensure(world);
    es.screenPixels = overlay.screenSize();
    list_.Clear();
    frameTextures_.clear();
    BuildDrawList(BuildUIFrame(world, es.screenPixels, &canvasCache_), list_);
    const std::vector<UIQuad> immediate = es.immediateQuads();
    list_.quads.insert(list_.quads.end(), immediate.begin(), immediate.end());
    if (!atlas_) atlas_ = std::make_unique<UIPictureAtlas>(Font::Interface());
    for (UIQuad& q : list_.quads) atlas_->Place(q);
    atlas_->Publish();

    overlay.SetCanvasSize({0, 0});  // screen pixels
    const UIQuad* clipOf = nullptr;
    for (const UIQuad& q : list_.quads) {
        if (ClippedAway(q)) continue;
        if (!clipOf || !SameClip(*clipOf, q)) {
            if (clipOf && clipOf->clipped) overlay.PopClip();
            if (q.clipped) overlay.PushClip(q.clip);
            clipOf = &q;
        }
        const Texture* tex = TextureFor(world, q.texture);
        // A picture that cannot be had draws nothing rather than a white box.
        if (!q.texture.empty() && !tex) continue;
        overlay.Draw(ToOverlay(q, tex));
    }
    if (clipOf && clipOf->clipped) overlay.PopClip();
}

}  // namespace engine
