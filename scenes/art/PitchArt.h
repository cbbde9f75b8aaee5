#pragma once
// The pitch surface with its white markings painted in, sized from the
// stadium's field.
#include <string>

#include "engine/core/GameObject.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

// Where the markings go; every length follows the layout's field.
struct PitchMarkings {
    float lineWidth = 0.15f;
    float halfLength = 0, halfWidth = 0;  // the field's half-extents (lines centred on them)
    float centreCircleRadius = 0;
    float goalAreaRadius = 0;       // semicircles around each goal centre
    float penaltySpotDistance = 0;  // from the goal line
    float spotRadius = 0.14f;
    float cornerArcRadius = 0.8f;
};

PitchMarkings MarkingsFor(const StadiumLayout& layout);
// How much of a square pixel `pixel` wide, centred on the ground point (x, z),
// the markings cover: 0 to 1, soft over a pixel at their edges.
float MarkingCoverage(const PitchMarkings& markings, float x, float z, float pixel);

// Size of the pitch surface: everything inside the enclosure, and a little under its boards.
engine::Vector2 PitchSurfaceSize(const StadiumLayout& layout);

// Gives `floor` the pitch surface (a plane drawn unlit in the ground's
// `light`, see FlatGroundLight) with the first floor's picture.
void BuildPitch(const StadiumLayout& layout, engine::GameObject* floor,
                engine::Color light = engine::Color::white());

// Gives the pitch's renderer its own material with the named floor's grass
// (or turf, asphalt, parquet) and the markings painted into one picture of a
// quarter of the pitch, mirrored across both halfway lines, painted when
// first drawn. Returns false, logs the name and leaves the pitch as it was
// when the floor's name is unknown or the pitch has no renderer.
bool ApplyPitchTexture(engine::GameObject* floor, const StadiumLayout& layout, const std::string& floorName,
                       engine::Color light);

}  // namespace toop::art
