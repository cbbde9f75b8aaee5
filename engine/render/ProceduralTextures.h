#pragma once
// Small picture generators for content made in code.
#include <memory>

#include "engine/render/Texture.h"

namespace engine::ProceduralTextures {

// White spot whose alpha falls smoothly from 1 at the centre to 0 at the rim;
// `hardness` 0..1 widens the opaque core.
std::shared_ptr<Texture> SoftDisc(int size = 64, float hardness = 0.2f);
std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b);
// Bands across x (mown grass, kits): `bands` alternating colours.
std::shared_ptr<Texture> Stripes(int width, int height, int bands, Color a, Color b);
std::shared_ptr<Texture> Solid(Color c);

}  // namespace engine::ProceduralTextures
