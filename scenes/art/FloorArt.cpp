#include "scenes/art/FloorArt.h"

#include <cmath>

#include "engine/render/TextureLibrary.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/PixelArt.h"

namespace toop::art {

using engine::Color;

namespace {

constexpr int kTile = 256;  // texels a side

struct FloorStyle {
    const char* name;
    float tileSize;
    // Paints `texels` x `texels` evenly spaced texels of the tile (kTile: all of it).
    std::shared_ptr<engine::Texture> (*paint)(int texels);
};

// Mown grass: two bands of green per tile, with clumps and blades.
std::shared_ptr<engine::Texture> PaintGrass(int texels) {
    TileNoise clumps(8, 11), blades(96, 12), patches(4, 13);
    const Color light = Hex("#6DBA45"), dark = Hex("#58A23A");
    return PaintTexels(kTile, kTile, texels, texels, [&](float u, float v) {
        Color c = u < 0.5f ? light : dark;
        float n = 0.9f + 0.12f * clumps.At(u, v) + 0.1f * (blades.At(u, v * 0.5f) - 0.5f) +
                  0.06f * (patches.At(u, v) - 0.5f);
        return Shade(c, n);
    });
}

// Artificial turf: one even, saturated green with a fine woven grain and a
// faint chequer from the laid rolls.
std::shared_ptr<engine::Texture> PaintTurf(int texels) {
    TileNoise grain(128, 21), soft(6, 22);
    const Color base = Hex("#3FAE4F");
    return PaintTexels(kTile, kTile, texels, texels, [&](float u, float v) {
        bool cell = (u < 0.5f) != (v < 0.5f);
        float rows = 0.5f + 0.5f * std::sin(v * 2 * engine::kPi * 48);
        float n = (cell ? 1.03f : 0.96f) + 0.1f * (grain.At(u, v) - 0.5f) + 0.04f * rows +
                  0.05f * (soft.At(u, v) - 0.5f);
        return Shade(base, n);
    });
}

// Asphalt: blue-grey with light and dark grit and a few worn patches.
std::shared_ptr<engine::Texture> PaintAsphalt(int texels) {
    TileNoise grit(160, 31), grit2(97, 32), worn(5, 33);
    const Color base = Hex("#5A6470");
    return PaintTexels(kTile, kTile, texels, texels, [&](float u, float v) {
        float g = grit.At(u, v), g2 = grit2.At(u, v);
        float n = 0.92f + 0.12f * (worn.At(u, v) - 0.5f);
        if (g > 0.78f) n += 0.28f * (g - 0.78f) / 0.22f;
        if (g2 < 0.2f) n -= 0.25f * (0.2f - g2) / 0.2f;
        return Shade(base, n);
    });
}

// Parquet: eight rows of honey planks per tile, staggered, with grain and gaps.
std::shared_ptr<engine::Texture> PaintParquet(int texels) {
    TileNoise grain(64, 41), tone(16, 42);
    const Color wood = Hex("#D9A566"), woodDark = Hex("#B97E45"), gap = Hex("#6B4424");
    const int rows = 8;
    return PaintTexels(kTile, kTile, texels, texels, [&](float u, float v) {
        int row = static_cast<int>(v * rows);
        float fv = v * rows - row;
        float shift = (row % 2) * 0.5f + (row % 4 == 3 ? 0.25f : 0.0f);
        float pu = u * 2 + shift;  // two planks along a row
        int plank = static_cast<int>(std::floor(pu));
        float fu = pu - plank;
        if (fv < 0.04f || fu < 0.012f) return gap;
        float t = tone.At((plank % 2) * 0.5f + 0.25f, (row + 0.5f) / rows);
        Color c = Mix(wood, woodDark, t);
        float streak = grain.At(u * 0.25f + row * 0.37f, v * 3.0f);
        float edge = 1 - 0.12f * std::pow(std::fabs(fv - 0.5f) * 2, 6.0f);
        return Shade(c, (0.9f + 0.2f * streak) * edge);
    });
}

const FloorStyle kFloors[] = {
    {"Floor1", 8.0f, PaintGrass},
    {"Floor2", 6.0f, PaintTurf},
    {"Floor3", 5.0f, PaintAsphalt},
    {"Floor4", 4.0f, PaintParquet},
};

}  // namespace

const std::vector<std::string>& FloorTextureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const FloorStyle& f : kFloors) n.push_back(f.name);
        return n;
    }();
    return names;
}

void RegisterFloorTextures() {
    for (const FloorStyle& f : kFloors)
        if (!engine::TextureLibrary::Has(f.name))
            engine::TextureLibrary::Register(f.name, [paint = f.paint] { return paint(kTile); });
}

float FloorTileSize(const std::string& textureName) {
    for (const FloorStyle& f : kFloors)
        if (textureName == f.name) return f.tileSize;
    return 0;
}

std::shared_ptr<engine::Texture> PaintFloorTile(const std::string& textureName) {
    return PaintFloorTexels(textureName, kTile);
}

std::shared_ptr<engine::Texture> PaintFloorTexels(const std::string& textureName, int texels) {
    for (const FloorStyle& f : kFloors)
        if (textureName == f.name) return f.paint(texels);
    return nullptr;
}

}  // namespace toop::art
