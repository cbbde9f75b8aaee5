#pragma once
// Pictures made pixel by pixel (floors, kits, skins): a colour buffer with
// tileable noise, turned into a texture at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace toop::art {

// Smooth noise in 0..1 that tiles across the picture: `cells` lattice cells
// per side, values drawn from a seeded engine::Random.
class TileNoise {
public:
    TileNoise(int cells, uint64_t seed);
    // u, v in picture units (0..1 wraps).
    float At(float u, float v) const;

private:
    int cells_;
    std::vector<float> lattice_;
};

// Fills a width x height picture with `colorAt(u, v)` (u, v at pixel centres,
// 0..1, v up) and makes a repeating, mipmapped texture of it.
std::shared_ptr<engine::Texture> PaintTexture(int width, int height,
                                              const std::function<engine::Color(float u, float v)>& colorAt,
                                              bool repeat = true);
// The texels (x * width / texelsX, y * height / texelsY) of that picture
// alone, as a texelsX x texelsY texture: the same bytes, for a smaller
// picture read from it without painting the rest.
std::shared_ptr<engine::Texture> PaintTexels(int width, int height, int texelsX, int texelsY,
                                             const std::function<engine::Color(float u, float v)>& colorAt,
                                             bool repeat = true);

}  // namespace toop::art
