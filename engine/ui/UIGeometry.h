#pragma once
// 2D placement of interface elements: an affine map from an element's local
// plane (origin at its pivot, y up) to the canvas or to screen pixels.
#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct Affine2D {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // The plane rotated in 3D and seen straight on: a turn about the screen's
    // normal spins it, a turn about the vertical axis narrows it (edge-on at 90).
    static Affine2D FromRotationScale(const Quaternion& q, Vector3 scale) {
        Vector3 ax = q * Vector3{scale.x, 0, 0};
        Vector3 ay = q * Vector3{0, scale.y, 0};
        return {ax.x, ax.y, ay.x, ay.y, 0, 0};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // False when the map squashes the plane to a line (an edge-on element).
    bool Invert(Affine2D& out) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-9f) return false;
        float id = 1.0f / det;
        out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

// The four corners of a rectangle under a map: bottom-left, bottom-right,
// top-right, top-left.
inline std::array<Vector2, 4> RectCorners(const Affine2D& m, const Rect& r) {
    return {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x, r.y + r.height})};
}

// Smallest axis-aligned rectangle holding the four corners.
inline Rect PointBounds(const std::array<Vector2, 4>& p) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
