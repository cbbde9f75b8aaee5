#include "engine/render/Overlay2D.h"

#include <cmath>

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Corners of the visible part of a radially filled square [-1, 1]^2, as a
// fan around the centre: the start edge point, the corners swept over, the end.
std::vector<Vector2> RadialOutline(float amount, int origin, bool clockwise) {
    auto onSquare = [](float a) {
        Vector2 d{std::cos(a), std::sin(a)};
        float m = std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2{d.x / m, d.y / m};
    };
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = startAngles[((origin % 4) + 4) % 4];
    float sweep = Mathf::Clamp01(amount) * 2 * kPi;
    float dir = clockwise ? -1.0f : 1.0f;
    std::vector<Vector2> pts{onSquare(start)};
    // Every start is the middle of an edge, so the corners lie 45, 135, 225
    // and 315 degrees further on in the fill direction.
    for (int k = 0; k < 4; ++k) {
        float rel = kPi / 4 + (kPi / 2) * k;
        if (rel >= sweep) break;
        pts.push_back(onSquare(start + dir * rel));
    }
    pts.push_back(onSquare(start + dir * sweep));
    return pts;
}

}  // namespace

void Overlay2D::SetScreenSize(int width, int height) {
    screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

Vector2 Overlay2D::canvasSize() const { return canvas_.x > 0 && canvas_.y > 0 ? canvas_ : screen_; }

void Overlay2D::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

void Overlay2D::PushClip(Rect rect) {
    if (!recording) return;
    Vector2 c = canvasSize();
    Rect n{rect.x / c.x, rect.y / c.y, rect.width / c.x, rect.height / c.y};
    clips_.push_back(clips_.empty() ? n : Intersect(clips_.back(), n));
}

void Overlay2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Overlay2D::StartBatchFor(const Texture* texture) {
    bool clipped = !clips_.empty();
    Rect clip = clipped ? clips_.back() : Rect{0, 0, 1, 1};
    if (!batches_.empty()) {
        const OverlayBatch& b = batches_.back();
        bool sameClip = b.clipped == clipped &&
                        (!clipped || (b.clip.x == clip.x && b.clip.y == clip.y &&
                                      b.clip.width == clip.width && b.clip.height == clip.height));
        if (b.texture == texture && sameClip) return;
    }
    OverlayBatch b;
    b.texture = texture;
    b.clip = clip;
    b.clipped = clipped;
    b.firstVertex = static_cast<uint32_t>(vertices_.size());
    batches_.push_back(b);
}

void Overlay2D::AddTriangle(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
    batches_.back().vertexCount += 3;
}

void Overlay2D::DrawTexture(Rect rect, const Texture* texture, Color tint) {
    OverlayQuad q;
    q.rect = rect;
    q.texture = texture;
    q.tint = tint;
    Draw(q);
}

void Overlay2D::Draw(const OverlayQuad& q) {
    if (!recording || q.rect.width == 0 || q.rect.height == 0) return;
    if (q.fill != FillMethod::None && q.fillAmount <= 0) return;
    if (!clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0)) return;

    // The shown part as points of the unit square s in [0, 1]^2 of the rect.
    std::vector<Vector2> fan;  // first point is the fan centre
    Rect part{0, 0, 1, 1};
    float amount = Mathf::Clamp01(q.fillAmount);
    switch (q.fill) {
        case FillMethod::Horizontal:
            part = q.fillOrigin == 1 ? Rect{1 - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
            break;
        case FillMethod::Vertical:
            part = q.fillOrigin == 1 ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, 1, amount};
            break;
        case FillMethod::Radial360:
            if (amount < 1) {
                fan.push_back({0.5f, 0.5f});
                for (Vector2 p : RadialOutline(amount, q.fillOrigin, q.fillClockwise))
                    fan.push_back({p.x * 0.5f + 0.5f, p.y * 0.5f + 0.5f});
            }
            break;
        case FillMethod::None:
            break;
    }

    Vector2 canvas = canvasSize();
    float rad = q.rotation * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    Vector2 pivot{q.rect.x + q.pivot.x * q.rect.width, q.rect.y + q.pivot.y * q.rect.height};
    auto vertex = [&](Vector2 s) {
        Vector2 p{q.rect.x + s.x * q.rect.width, q.rect.y + s.y * q.rect.height};
        if (rad != 0) {
            Vector2 d = p - pivot;
            p = pivot + Vector2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
        }
        OverlayVertex v;
        v.position = {p.x / canvas.x * 2 - 1, p.y / canvas.y * 2 - 1};
        v.uv = {q.uv.x + s.x * q.uv.width, q.uv.y + s.y * q.uv.height};
        v.color = q.tint;
        return v;
    };
    StartBatchFor(q.texture);
    if (fan.empty()) {  // a plain (or linearly filled) rectangle: two triangles
        OverlayVertex a = vertex({part.x, part.y}), b = vertex({part.x + part.width, part.y});
        OverlayVertex c = vertex({part.x + part.width, part.y + part.height});
        OverlayVertex d = vertex({part.x, part.y + part.height});
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
        return;
    }
    OverlayVertex centre = vertex(fan[0]);
    for (size_t i = 1; i + 1 < fan.size(); ++i) AddTriangle(centre, vertex(fan[i]), vertex(fan[i + 1]));
}

}  // namespace engine
