#pragma once
// What the interface draws in one frame: textured, tinted quadrilaterals in
// screen pixels (origin at the bottom left), in the order they are to be
// drawn. Canvases come by sorting order, elements in hierarchy order.
// A radial fill is carried to the drawing as it is (the overlay cuts it);
// linear fills are already cut into the quad.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Overlay2D.h"

namespace engine {

struct RadialFill {
    float amount = 1;  // 1: no cut
    int origin = 0;    // where the sweep starts: 0 bottom, 1 right, 2 top, 3 left
    bool clockwise = true;
};

struct UIQuad {
    std::string texture;             // a TextureLibrary name; empty: plain colour
    std::array<Vector2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
    std::array<Vector2, 4> uvs;      // texture coordinates at the corners
    Color color = Color::white();
    RadialFill radial;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

// A quad in an element's own plane, before it is placed on the screen.
struct LocalQuad {
    std::string texture;
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;
    Color color = Color::white();
    RadialFill radial;
};

// The four corners of `r` with the texture sub-rectangle `uv` on them.
LocalQuad MakeLocalQuad(const Rect& r, const Rect& uv, Color color, std::string texture = {});

struct UIDrawList {
    std::vector<UIQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace engine
