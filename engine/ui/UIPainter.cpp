#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Signed distance from p to the rounded outline. The rectangle is shrunk by the radius, the
// distance to that core is taken, and the radius is subtracted again. For a 10 by 10 rectangle at
// the origin with radius 2, p = (10, 5) gives qx = 2 and qy = -3, so 2 + 0 - 2 = 0: exactly on the
// edge.
float RoundedRectDistance(Vector2 p, Rect r, float radius) {
    Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // A radius above half the shorter side would make the core's size negative, so it is capped
    // there; the ends then become half circles.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    float qx = std::fabs(p.x - c.x) - (r.width * 0.5f - radius);
    float qy = std::fabs(p.y - c.y) - (r.height * 0.5f - radius);
    float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
    return (p - (a + ab * t)).sqrMagnitude();
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) { return std::sqrt(SegmentDistanceSquared(p, a, b)); }

}  // namespace

UIPainter::UIPainter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      px_(static_cast<size_t>(width_) * height_ * 4, 0) {}

// Source-over for straight alpha: the mixed colour is divided by the new alpha. White at half
// coverage on an empty pixel gives alpha 0.5 and colour (1 * 0.5 + 0) / 0.5 = 1, so a soft rim
// stays white instead of turning grey. Pixels off the canvas are ignored.
void UIPainter::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    float a = c.a * std::min(coverage, 1.0f);
    float outA = a + d[3] * (1 - a);
    // Nothing visible in either layer; going on would divide by zero.
    if (outA <= 0) return;
    for (int k = 0; k < 3; ++k) {
        float src = k == 0 ? c.r : k == 1 ? c.g : c.b;
        d[k] = (src * a + d[k] * d[3] * (1 - a)) / outA;
    }
    d[3] = outA;
}

// The box only limits which pixels are tried, so it must contain the whole shape. It is widened by
// a pixel to hold the soft edge and cut to the canvas, so shapes may hang over the border.
template <class Dist>
void UIPainter::FillByDistance(Rect b, Dist distance, Color c) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 1);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(b.x + b.width)) + 1);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(b.y + b.height)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = distance(Vector2{x + 0.5f, y + 0.5f});
            // A distance of 0 gives coverage 0.5, -0.5 or less gives 1, and 0.5 or more gives 0.
            Blend(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));  // one pixel of soft edge
        }
}

void UIPainter::FillRoundedRect(Rect r, float radius, Color c) {
    FillByDistance(
        r, [&](Vector2 p) { return RoundedRectDistance(p, r, radius); }, c);
}

void UIPainter::FillCircle(Vector2 o, float radius, Color c) {
    FillByDistance(
        {o.x - radius, o.y - radius, 2 * radius, 2 * radius},
        [&](Vector2 p) { return (p - o).magnitude() - radius; }, c);
}

// The stroke is centred on the radius: radius 20 with thickness 4 covers 18 to 22.
void UIPainter::Ring(Vector2 o, float radius, float thickness, Color c) {
    FillByDistance(
        {o.x - radius - thickness, o.y - radius - thickness, 2 * (radius + thickness),
         2 * (radius + thickness)},
        [&](Vector2 p) { return std::fabs((p - o).magnitude() - radius) - thickness * 0.5f; }, c);
}

void UIPainter::Arc(Vector2 o, float radius, float thickness, float fromDeg, float toDeg, Color c) {
    const float from = fromDeg * kDeg2Rad, to = toDeg * kDeg2Rad;
    Vector2 pa{o.x + std::cos(from) * radius, o.y + std::sin(from) * radius};
    Vector2 pb{o.x + std::cos(to) * radius, o.y + std::sin(to) * radius};
    FillByDistance(
        {o.x - radius - thickness, o.y - radius - thickness, 2 * (radius + thickness),
         2 * (radius + thickness)},
        [&](Vector2 p) {
            // Half a pixel or more off the whole circle is as far from the
            // arc and its caps (which lie on the circle): no cover, no angle.
            const float ring = std::fabs((p - o).magnitude() - radius) - thickness * 0.5f;
            if (ring >= 0.501f) return ring;
            float a = std::atan2(p.y - o.y, p.x - o.x);
            float rel = std::fmod(a - from + 4 * kPi, 2 * kPi);
            if (rel <= to - from) return std::fabs((p - o).magnitude() - radius) - thickness * 0.5f;
            // Beyond the ends: round caps.
            return std::min((p - pa).magnitude(), (p - pb).magnitude()) - thickness * 0.5f;
        },
        c);
}

void UIPainter::Line(Vector2 a, Vector2 b, float thickness, Color c) {
    Rect bounds{std::min(a.x, b.x) - thickness, std::min(a.y, b.y) - thickness,
                std::fabs(a.x - b.x) + 2 * thickness, std::fabs(a.y - b.y) + 2 * thickness};
    FillByDistance(
        bounds, [&](Vector2 p) { return SegmentDistance(p, a, b) - thickness * 0.5f; }, c);
}

void UIPainter::FillPolygon(const std::vector<Vector2>& pts, Color c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (Vector2 p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Pixels are met a row at a time. Only the edges that come within 0.6 of
    // the row can be under half a pixel from one of its pixels, and only they
    // can cross it: a pixel farther than that from every edge is wholly in or
    // out, whatever its distance.
    float rowY = 0;
    bool rowKnown = false;
    std::vector<size_t> near;  // i of the edges (i - 1, i) near the row
    FillByDistance(
        {x0, y0, x1 - x0, y1 - y0},
        [&](Vector2 p) {
            if (!rowKnown || p.y != rowY) {
                rowKnown = true;
                rowY = p.y;
                near.clear();
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                    if (std::min(pts[i].y, pts[j].y) - 0.6f <= p.y &&
                        p.y <= std::max(pts[i].y, pts[j].y) + 0.6f)
                        near.push_back(i);
            }
            // The square root of the least square: the least distance, one root a pixel.
            float d2 = 1e18f;
            bool in = false;
            for (size_t i : near) {
                const size_t j = i == 0 ? pts.size() - 1 : i - 1;
                d2 = std::min(d2, SegmentDistanceSquared(p, pts[j], pts[i]));
                if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                    p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            }
            const float d = d2 < 0.25f ? std::sqrt(d2) : 1.0f;
            return in ? -d : d;
        },
        c);
}

void UIPainter::SoftRoundedRect(Rect r, float radius, float blur, Color c) {
    Rect bounds{r.x - blur, r.y - blur, r.width + 2 * blur, r.height + 2 * blur};
    int x0 = std::max(0, static_cast<int>(bounds.x)), y0 = std::max(0, static_cast<int>(bounds.y));
    int x1 = std::min(width_ - 1, static_cast<int>(bounds.x + bounds.width));
    int y1 = std::min(height_ - 1, static_cast<int>(bounds.y + bounds.height));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = RoundedRectDistance({x + 0.5f, y + 0.5f}, r, radius);
            // Full strength up to the outline, nothing at `blur` pixels outside it; the lower
            // limit avoids dividing by a zero blur. The smoothstep below eases both ends of the
            // fade.
            float t = std::clamp(1 - d / std::max(blur, 1e-3f), 0.0f, 1.0f);
            Blend(x, y, c, t * t * (3 - 2 * t));
        }
}

void UIPainter::VerticalShade(float topFactor, float bottomFactor) {
    for (int y = 0; y < height_; ++y) {
        // Row 0 is the bottom and gets bottomFactor, the last row topFactor. A canvas one row high
        // divides by 1 and gets bottomFactor.
        float f = bottomFactor +
                  (topFactor - bottomFactor) * (static_cast<float>(y) / (height_ - 1 > 0 ? height_ - 1 : 1));
        for (int x = 0; x < width_; ++x) {
            float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
            for (int k = 0; k < 3; ++k) d[k] = std::clamp(d[k] * f, 0.0f, 1.0f);
        }
    }
}

std::shared_ptr<Texture> UIPainter::ToTexture() const {
    std::vector<uint8_t> rgba(px_.size());
    for (size_t i = 0; i < px_.size(); ++i)
        // Half away from zero, as std::lround, for these values of 0 to 255 (exact in double).
        rgba[i] = static_cast<uint8_t>(static_cast<double>(std::clamp(px_[i], 0.0f, 1.0f) * 255.0f) + 0.5);
    // Fully transparent pixels take the colour of the shape so that filtering
    // at the rim does not darken it.
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i + 3] == 0) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    return Texture::FromPixels(width_, height_, std::move(rgba));
}

}  // namespace engine
