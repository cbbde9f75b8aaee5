#pragma once
// The pitch surface and its white markings, sized from the stadium's field.
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

// Where the markings go; every length follows the layout's field.
struct PitchMarkings {
    float lineWidth = 0.15f;
    float height = 0.012f;                // above the floor, below nothing that stands on it
    float halfLength = 0, halfWidth = 0;  // the field's half-extents (lines centred on them)
    float centreCircleRadius = 0;
    float goalAreaRadius = 0;       // semicircles around each goal centre
    float penaltySpotDistance = 0;  // from the goal line
    float spotRadius = 0.14f;
    float cornerArcRadius = 0.8f;
};

PitchMarkings MarkingsFor(const StadiumLayout& layout);
engine::MeshData BuildMarkingsMesh(const PitchMarkings& markings);

// Size of the pitch surface: everything inside the enclosure, and a little under its boards.
engine::Vector2 PitchSurfaceSize(const StadiumLayout& layout);

// Gives `floor` the pitch surface (a plane with the first floor texture; the
// match swaps the texture through ApplyFloorTexture), drawn unlit in the
// ground's `light` (see FlatGroundLight), and adds the markings as a child of
// `parent`.
void BuildPitch(engine::World& w, const StadiumLayout& layout, engine::GameObject* floor,
                engine::Transform* parent, engine::Color light = engine::Color::white());

}  // namespace toop::art
