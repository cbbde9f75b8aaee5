#pragma once
// Textured, tinted quads drawn over the 3D view, in the order they were
// submitted (later on top), batched by texture and clip. A quad joins the
// earliest batch of its texture and clip that it can, past batches of other
// textures, when it overlaps nothing drawn in between: blending is then the same in
// every pixel, and a screen takes a few draws instead of one per change. Coordinates are
// canvas units with the origin at the bottom left, y up; the canvas spans the
// whole screen and its size is chosen per quad with SetCanvasSize (a UI canvas
// of 900 units high, say, or the pixel size for pixel-exact drawing, the
// default). The renderer draws what was submitted during the frame, then
// clears it. Textures must stay alive until the frame is drawn.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct OverlayQuad {
    Rect rect;            // canvas units
    Rect uv{0, 0, 1, 1};  // part of the texture (glyphs of an atlas)
    Color tint = Color::white();
    const Texture* texture = nullptr;  // none: plain white
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1 of the quad shown
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the
    // bottom, 1 from the top. Radial: the start at 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial only
    float rotation = 0;         // degrees, counter-clockwise about the pivot
    Vector2 pivot{0.5f, 0.5f};  // fraction of the rect
};

struct OverlayVertex {
    Vector2 position;  // -1..1 across the screen (GL clip space)
    Vector2 uv;
    Color color;
};

struct OverlayBatch {
    const Texture* texture = nullptr;
    Rect clip{0, 0, 1, 1};  // 0..1 of the screen
    bool clipped = false;
    uint32_t firstVertex = 0, vertexCount = 0;  // triangles
};

class Overlay2D {
public:
    // Off (the headless renderer): every call returns at once and nothing is kept.
    bool recording = true;

    void SetScreenSize(int width, int height);
    Vector2 screenSize() const { return screen_; }
    // Canvas units across the whole screen for the following quads; {0, 0}
    // (the default) means pixels of the screen.
    void SetCanvasSize(Vector2 size) { canvas_ = size; }
    Vector2 canvasSize() const;

    void Draw(const OverlayQuad& quad);
    void DrawTexture(Rect rect, const Texture* texture, Color tint = Color::white());
    // Limits the following quads to a canvas rectangle (inside any outer clip).
    void PushClip(Rect rect);
    void PopClip();

    // The batches' triangles one after the other, in drawing order.
    const std::vector<OverlayVertex>& vertices() const;
    const std::vector<OverlayBatch>& batches() const;
    void Clear();

private:
    struct Gathering {
        OverlayBatch batch;
        std::vector<OverlayVertex> vertices;
        std::vector<Rect> bounds;  // of each quad, in clip space
        Rect extent;               // of them all
    };
    // The batch the quad with these bounds is to join (a new one at the end if need be).
    Gathering& BatchFor(const Texture* texture, const Rect& bounds);
    void Flatten() const;

    Vector2 screen_{1280, 720};
    Vector2 canvas_{0, 0};
    std::vector<Rect> clips_;  // 0..1 of the screen
    std::vector<Gathering> gathering_;
    mutable bool flat_ = true;
    mutable std::vector<OverlayVertex> vertices_;
    mutable std::vector<OverlayBatch> batches_;
};

}  // namespace engine
