#include "engine/render/Overlay2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rectangles that do not meet give a width or height of 0, never a negative one, and Draw skips
// everything under such a clip.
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
        // Dividing by the larger coordinate moves the point from the circle out to the square: 45
        // degrees, about (0.71, 0.71), becomes (1, 1).
        return Vector2{d.x / m, d.y / m};
    };
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    // The double modulo also wraps negative origins: -1 becomes 3.
    float start = startAngles[((origin % 4) + 4) % 4];
    float sweep = Mathf::Clamp01(amount) * 2 * kPi;
    float dir = clockwise ? -1.0f : 1.0f;
    // For amount 0.25 from the top, clockwise, the sweep is 90 degrees: the points are (0, 1), the
    // corner (1, 1) at 45 degrees and the end (1, 0), which with the centre cover the top right
    // quarter.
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
    // At least 1 each way, because the size is used as a divisor, for instance while a window is
    // minimised.
    screen_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}

Vector2 Overlay2D::canvasSize() const { return canvas_.x > 0 && canvas_.y > 0 ? canvas_ : screen_; }

void Overlay2D::Clear() {
    gathering_.clear();
    vertices_.clear();
    batches_.clear();
    // Both the gathered and the flattened lists are empty now, so they agree.
    flat_ = true;
    clips_.clear();
}

void Overlay2D::PushClip(Rect rect) {
    if (!recording) return;
    Vector2 c = canvasSize();
    // Stored as fractions of the screen, so a later SetCanvasSize does not move clips already
    // pushed.
    Rect n{rect.x / c.x, rect.y / c.y, rect.width / c.x, rect.height / c.y};
    clips_.push_back(clips_.empty() ? n : Intersect(clips_.back(), n));
}

void Overlay2D::PopClip() {
    // While recording is off PushClip adds nothing, so the matching PopClip has to cope with an
    // empty stack.
    if (!clips_.empty()) clips_.pop_back();
}

namespace {
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Open rectangles: quads that only touch along an edge share no pixel.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

Overlay2D::Gathering& Overlay2D::BatchFor(const Texture* texture, const Rect& bounds) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{0, 0, 1, 1};
    auto same = [&](const OverlayBatch& b) {
        return b.texture == texture && b.clipped == clipped &&
               (!clipped || (b.clip.x == clip.x && b.clip.y == clip.y && b.clip.width == clip.width &&
                             b.clip.height == clip.height));
    };
    // Back through the batches as long as nothing on the way lies under the
    // quad, to the earliest one of this texture and clip: a row of list
    // entries, each a picture over a tile under a badge, then takes one batch
    // per texture instead of three per entry.
    Gathering* join = nullptr;
    for (size_t i = gathering_.size(); i-- > 0;) {
        Gathering& g = gathering_[i];
        if (same(g.batch)) join = &g;
        bool under = false;
        if (Overlap(g.extent, bounds))
            for (const Rect& r : g.bounds) under = under || Overlap(r, bounds);
        if (under) break;
    }
    if (join) return *join;
    Gathering g;
    g.batch.texture = texture;
    g.batch.clip = clip;
    g.batch.clipped = clipped;
    gathering_.push_back(std::move(g));
    return gathering_.back();
}

void Overlay2D::Flatten() const {
    if (flat_) return;
    vertices_.clear();
    batches_.clear();
    for (const Gathering& g : gathering_) {
        OverlayBatch b = g.batch;
        // Taken before the insert, so it is the offset of this batch in the joined array.
        b.firstVertex = static_cast<uint32_t>(vertices_.size());
        b.vertexCount = static_cast<uint32_t>(g.vertices.size());
        vertices_.insert(vertices_.end(), g.vertices.begin(), g.vertices.end());
        batches_.push_back(b);
    }
    flat_ = true;
}

// The returned list is rebuilt on the first request after a Draw, so fetch it again once more
// quads have been submitted.
const std::vector<OverlayVertex>& Overlay2D::vertices() const {
    Flatten();
    return vertices_;
}

const std::vector<OverlayBatch>& Overlay2D::batches() const {
    Flatten();
    return batches_;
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
    std::vector<OverlayVertex> tris;
    if (fan.empty()) {  // a plain (or linearly filled) rectangle: two triangles
        OverlayVertex a = vertex({part.x, part.y}), b = vertex({part.x + part.width, part.y});
        OverlayVertex c = vertex({part.x + part.width, part.y + part.height});
        OverlayVertex d = vertex({part.x, part.y + part.height});
        tris = {a, b, c, a, c, d};
    } else {
        OverlayVertex centre = vertex(fan[0]);
        for (size_t i = 1; i + 1 < fan.size(); ++i)
            tris.insert(tris.end(), {centre, vertex(fan[i]), vertex(fan[i + 1])});
    }
    if (tris.empty()) return;
    float x0 = tris[0].position.x, x1 = x0, y0 = tris[0].position.y, y1 = y0;
    for (const OverlayVertex& v : tris) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    const Rect bounds{x0, y0, x1 - x0, y1 - y0};
    Gathering& g = BatchFor(q.texture, bounds);
    g.vertices.insert(g.vertices.end(), tris.begin(), tris.end());
    g.extent = g.bounds.empty() ? bounds : Union(g.extent, bounds);
    g.bounds.push_back(bounds);
    flat_ = false;
}

}  // namespace engine
