#pragma once
// The pitch floors: "Floor1" striped grass, "Floor2" artificial turf,
// "Floor3" asphalt court, "Floor4" parquet. Each is a repeating tile made on
// first use; the pitch's picture repeats it at the tile's size in the world
// under its markings (see PitchArt.h), and the shop's icons paint the texels
// they read (PaintFloorTexels).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace toop::art {

const std::vector<std::string>& FloorTextureNames();
// Registers the four floor textures in the TextureLibrary (names not yet taken).
void RegisterFloorTextures();
// World units one repeat of the texture spans; 0 for a name that is no floor.
float FloorTileSize(const std::string& textureName);
// A fresh picture of the named floor's tile, apart from the library's (for
// pictures painted from it); nullptr for a name that is no floor.
std::shared_ptr<engine::Texture> PaintFloorTile(const std::string& textureName);
// Only `texels` x `texels` evenly spaced texels of that tile (the texel
// x * side / texels), the same bytes as the whole tile has there: what a
// smaller picture that reads the tile texel by texel needs.
std::shared_ptr<engine::Texture> PaintFloorTexels(const std::string& textureName, int texels);

}  // namespace toop::art
