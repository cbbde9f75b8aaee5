#pragma once
// Measures of a screenshot, for checks that something was drawn where it
// should be: a colour at a point, the mean of a box, the ink of a label.
// Engine headers only: the engine's own tests use it too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ImageCodec.h"

namespace shots {

// A box of image pixels; row 0 is the top one, as in the PNG.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    int area() const { return std::max(width, 0) * std::max(height, 0); }
};

inline Box Whole(const engine::Image& img) { return {0, 0, img.width, img.height}; }

inline Box Clamped(Box b, const engine::Image& img) {
    const int x0 = std::clamp(b.x, 0, img.width), y0 = std::clamp(b.y, 0, img.height);
    const int x1 = std::clamp(b.x + b.width, 0, img.width), y1 = std::clamp(b.y + b.height, 0, img.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A rectangle of screen pixels with y up (as the interface and the cameras
// place things) as a box of the image.
inline Box FromScreen(const engine::Rect& r, const engine::Image& img) {
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int top = static_cast<int>(std::floor(img.height - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(img.height - r.y));
    return Clamped({x0, top, x1 - x0, bottom - top}, img);
}

// A rectangle of the 900-unit-high interface canvas as a box of the image.
inline Box FromCanvas(const engine::Rect& r, const engine::Image& img) {
    const float s = img.height / 900.0f;
    return FromScreen({r.x * s, r.y * s, r.width * s, r.height * s}, img);
}

// Fractions of the image's width and height, from its top left corner.
inline Box FromFractions(const engine::Image& img, float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(x0 * img.width), top = static_cast<int>(y0 * img.height);
    return Clamped(
        {left, top, static_cast<int>(x1 * img.width) - left, static_cast<int>(y1 * img.height) - top}, img);
}

// `b` shrunk by `by` pixels on every side (grown when negative).
inline Box Inset(Box b, int by) { return {b.x + by, b.y + by, b.width - 2 * by, b.height - 2 * by}; }

inline engine::Color At(const engine::Image& img, int x, int y) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

inline float Luma(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The largest difference of one channel.
inline float Difference(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

template <class Visit>
void EachPixel(const engine::Image& img, Box b, Visit visit) {
    b = Clamped(b, img);
    for (int y = b.y; y < b.y + b.height; ++y)
        for (int x = b.x; x < b.x + b.width; ++x) visit(At(img, x, y));
}

// The mean colour of the pixels of `b` at which `keep(x, y)` holds.
template <class Keep>
engine::Color MeanWhere(const engine::Image& img, Box b, Keep keep) {
    b = Clamped(b, img);
    double r = 0, g = 0, bl = 0;
    int n = 0;
    for (int y = b.y; y < b.y + b.height; ++y)
        for (int x = b.x; x < b.x + b.width; ++x) {
            if (!keep(x, y)) continue;
            const engine::Color c = At(img, x, y);
            r += c.r;
            g += c.g;
            bl += c.b;
            ++n;
        }
    if (n == 0) return {};
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(bl / n), 1};
}

inline engine::Color Mean(const engine::Image& img, Box b) {
    return MeanWhere(img, b, [](int, int) { return true; });
}

// The mean of a band `band` pixels wide just outside `b` (what is around it).
inline engine::Color Around(const engine::Image& img, Box b, int band = 4) {
    const Box inner = Clamped(b, img);
    return MeanWhere(img, Inset(b, -band), [&](int x, int y) {
        return x < inner.x || x >= inner.x + inner.width || y < inner.y || y >= inner.y + inner.height;
    });
}

// How many pixels of `b` stand out from its median colour by more than `by`
// in some channel: the ink of a text or an icon on a plain ground (gold on
// green is as plain to see as white on blue, though they differ little in
// brightness).
inline int Ink(const engine::Image& img, Box b, float by = 0.2f) {
    std::vector<engine::Color> pixels;
    EachPixel(img, b, [&](engine::Color c) { pixels.push_back(c); });
    if (pixels.empty()) return 0;
    auto median = [&](float engine::Color::*channel) {
        std::vector<float> v;
        for (const engine::Color& c : pixels) v.push_back(c.*channel);
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const engine::Color ground{median(&engine::Color::r), median(&engine::Color::g),
                               median(&engine::Color::b)};
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                          [&](engine::Color c) { return Difference(c, ground) > by; }));
}

// The share of the pixels of `b` within `tolerance` of `colour`.
inline float ShareNear(const engine::Image& img, Box b, engine::Color colour, float tolerance = 0.06f) {
    int n = 0, near = 0;
    EachPixel(img, b, [&](engine::Color c) {
        ++n;
        if (Difference(c, colour) <= tolerance) ++near;
    });
    return n ? static_cast<float>(near) / n : 0.0f;
}

}  // namespace shots
