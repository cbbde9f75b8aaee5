#pragma once
// The stands: a tier of rows is a sloped card painted with its seats and
// crowd (the picture made on first use), on a solid body with the front
// wall, the bands between tiers, the back wall and the roof: one mesh (one
// draw) per stand, its plain parts vertex-coloured on a white patch of the
// crowd picture.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace toop::art {

struct StandSpec {
    float length = 40;  // along the pitch side
    int tiers = 1;
    int rowsPerTier = 6;
    float rowDepth = 0.85f, rowRise = 0.48f;
    float tierGap = 1.1f;  // height of the band between two tiers
    float seatSpacing = 0.62f;
    float crowdDensity = 0.75f;  // share of the seats taken
    bool roof = false;
    bool backWall = true;  // off for the low terrace under the camera
    engine::Color standColor{0.8f, 0.8f, 0.8f, 1};
    engine::Color seatColor{0.2f, 0.4f, 0.8f, 1};
    engine::Color accentColor{0.9f, 0.9f, 0.9f, 1};  // the band between tiers, the roof edge
};

// Depth and height the stand takes up, for placing what stands behind it.
engine::Vector2 StandExtent(const StandSpec& stand);

// A stand in its own frame: it runs along x, centred, its front edge on
// z = 0 facing -z, rising towards +z. Its uvs point into PaintStandCrowd's
// picture of the same stand.
engine::MeshData BuildStandMesh(const StandSpec& stand);

// The rows of every tier seen from the pitch: risers, seats, and the crowd
// on them (shirts, heads, a few arms in the air), the same for the same
// `seed`; above them a white patch for the stand's plain parts.
std::shared_ptr<engine::Texture> PaintStandCrowd(const StandSpec& stand, uint64_t seed);

}  // namespace toop::art
