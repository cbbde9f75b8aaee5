/*
 * Paints textures on the CPU from a colour function, and supplies seeded noise for such functions
 * to sample. Both painters share one loop, which asks for a colour at a pixel centre, packs it
 * into RGBA bytes and hands the buffer to a new texture. The noise lattice is filled at
 * construction and only read afterwards.
 */
#include "scenes/art/PixelArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace toop::art {

TileNoise::TileNoise(int cells, uint64_t seed) : cells_(std::max(1, cells)) {
    engine::Random random(seed);
    lattice_.resize(static_cast<size_t>(cells_) * cells_);
    for (float& v : lattice_) v = random.value();
}

float TileNoise::At(float u, float v) const {
    float x = (u - std::floor(u)) * cells_, y = (v - std::floor(v)) * cells_;
    // A tiny negative u can round to exactly 1 after wrapping, making x equal cells_; the modulo
    // brings it back to column 0.
    int x0 = static_cast<int>(x) % cells_, y0 = static_cast<int>(y) % cells_;
    // The last cell blends towards column 0, so opposite edges meet without a seam.
    int x1 = (x0 + 1) % cells_, y1 = (y0 + 1) % cells_;
    float fx = x - std::floor(x), fy = y - std::floor(y);
    // Eases the blend to zero slope at lattice lines, which would otherwise show as creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto L = [&](int i, int j) { return lattice_[static_cast<size_t>(j) * cells_ + i]; };
    float a = L(x0, y0) + (L(x1, y0) - L(x0, y0)) * fx;
    float b = L(x0, y1) + (L(x1, y1) - L(x0, y1)) * fx;
    return a + (b - a) * fy;
}

std::shared_ptr<engine::Texture> PaintTexture(int width, int height,
                                              const std::function<engine::Color(float, float)>& colorAt,
                                              bool repeat) {
    return PaintTexels(width, height, width, height, colorAt, repeat);
}

std::shared_ptr<engine::Texture> PaintTexels(int width, int height, int texelsX, int texelsY,
                                             const std::function<engine::Color(float, float)>& colorAt,
                                             bool repeat) {
    std::vector<uint8_t> rgba(static_cast<size_t>(texelsX) * texelsY * 4);
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    for (int ty = 0; ty < texelsY; ++ty)
        for (int tx = 0; tx < texelsX; ++tx) {
            // With width 8 and texelsX 4, tx 0..3 picks pixels 0, 2, 4, 6; equal sizes visit every
            // pixel.
            const int x = tx * width / texelsX, y = ty * height / texelsY;
            engine::Color c = colorAt((x + 0.5f) / width, (y + 0.5f) / height);
            uint8_t* p = &rgba[(static_cast<size_t>(ty) * texelsX + tx) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    auto tex = engine::Texture::FromPixels(texelsX, texelsY, std::move(rgba));
    tex->filter = engine::FilterMode::Trilinear;
    tex->wrap = repeat ? engine::WrapMode::Repeat : engine::WrapMode::Clamp;
    return tex;
}

}  // namespace toop::art
