#pragma once
// The stands: stepped tiers of seats filled with a low-poly crowd, merged
// into one mesh (one draw) per stand with vertex colours.
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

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
// z = 0 facing -z, rising towards +z. The crowd's colours come from `random`.
engine::MeshData BuildStandMesh(const StandSpec& stand, engine::Random& random);

// One seated supporter on a seat at the origin (seat surface at y = 0),
// facing -z; exposed so that the crowd's cost can be measured.
void AppendSupporter(engine::MeshData& out, engine::Vector3 seat, engine::Color shirt, engine::Color skin,
                     bool armsUp);

}  // namespace toop::art
