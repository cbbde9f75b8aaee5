#pragma once
// Everything a stadium shows: the pitch with its markings, the goals, the
// boards, the stands and their crowd, corner flags, floodlights, the scenery
// around, the sky colour and the light.
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

// The light and sky of a ground; looked up by the layout's scene name, made
// up from the sky colour for a layout it does not know.
struct StadiumMood {
    engine::SceneLighting lighting;
    engine::Vector3 lightDirection{0.3f, -1, 0.5f};       // where the light shines to
    engine::Color surroundColor{0.55f, 0.55f, 0.55f, 1};  // the ground under the stands
    engine::Color outerGroundColor{0.4f, 0.55f, 0.35f, 1};
    engine::Color flagColor{0.95f, 0.8f, 0.1f, 1};
    int backdrop = 0;  // Backdrop
};
StadiumMood MoodFor(const StadiumLayout& layout);

// What the lit shader makes of a level surface in this light, worked out
// once: flat ground drawn unlit in `albedo` times this reads the same, at
// the cost of a texture read a pixel.
engine::Color FlatGroundLight(const StadiumMood& mood);

struct StadiumArtObjects {
    engine::GameObject* root = nullptr;   // "StadiumArt"
    engine::GameObject* floor = nullptr;  // the pitch surface (the court's floor)
    engine::GameObject* light = nullptr;
};

// Builds the art under `parent`. The pitch surface goes on the child of
// `parent` named "CourtFloor" when there is one (the court swaps its texture
// through ApplyFloorTexture), else on a new "CourtFloor". The sky colour
// becomes the clear colour of the main camera, now or when it appears.
StadiumArtObjects BuildStadiumArt(engine::World& w, const StadiumLayout& layout, engine::Transform* parent);

// Half-extents (x, z) of the ground the stands cover, for placing scenery.
engine::Vector2 StadiumOuterExtent(const StadiumLayout& layout);

}  // namespace toop::art
