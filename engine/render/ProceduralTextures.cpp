/*
 * Fills small textures pixel by pixel, working out each colour from the pixel's coordinates.
 * Nothing here calls Apply(), because a new Texture already counts as wholly changed.
 */
#include "engine/render/ProceduralTextures.h"

#include <algorithm>
#include <cmath>

namespace engine::ProceduralTextures {

std::shared_ptr<Texture> SoftDisc(int size, float hardness) {
    auto t = Texture::Create(size, size, {1, 1, 1, 0});
    // Stopping at 0.99 keeps the divisor 1 - h below above zero.
    float h = std::clamp(hardness, 0.0f, 0.99f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The 0.5 samples pixel centres, mapped to -1..1: with size 64, x = 0 gives about
            // -0.984 and x = 63 about 0.984.
            float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = 1.0f - Mathf::SmoothStep(0, 1, (r - h) / (1 - h));
            t->SetPixel(x, y, {1, 1, 1, r >= 1 ? 0.0f : a});
        }
    t->name = "softdisc";
    return t;
}

std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b) {
    auto t = Texture::Create(size, size);
    cells = std::max(1, cells);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Integer division numbers the cells: with size 64 and 8 cells, x = 7 falls in cell 0
            // and x = 8 in cell 1.
            bool odd = ((x * cells / size) + (y * cells / size)) % 2;
            t->SetPixel(x, y, odd ? b : a);
        }
    t->filter = FilterMode::Point;
    t->wrap = WrapMode::Repeat;
    return t;
}

std::shared_ptr<Texture> Stripes(int width, int height, int bands, Color a, Color b) {
    auto t = Texture::Create(width, height);
    bands = std::max(1, bands);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) t->SetPixel(x, y, (x * bands / width) % 2 ? b : a);
    t->wrap = WrapMode::Repeat;
    return t;
}

std::shared_ptr<Texture> Solid(Color c) { return Texture::Create(1, 1, c); }

}  // namespace engine::ProceduralTextures
