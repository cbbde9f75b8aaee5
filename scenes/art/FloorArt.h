#pragma once
// The pitch floors: "Floor1" striped grass, "Floor2" artificial turf,
// "Floor3" asphalt court, "Floor4" parquet. Each is a repeating tile made on
// first use; the floor's material repeats it at the tile's size in the world.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace toop::art {

const std::vector<std::string>& FloorTextureNames();
// Registers the four floor textures in the TextureLibrary (names not yet taken).
void RegisterFloorTextures();
// World units one repeat of the texture spans; 0 for a name that is no floor.
float FloorTileSize(const std::string& textureName);

// Gives the floor's renderer its own copy of its material with the named
// texture, repeated at the floor's tile size across the floor's mesh (the
// halfway line on a tile seam). Returns false, logs the name and leaves the
// floor as it was when the texture or the renderer is missing.
bool ApplyFloorTexture(engine::GameObject* floor, const std::string& textureName);

}  // namespace toop::art
