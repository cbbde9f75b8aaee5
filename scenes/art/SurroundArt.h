#pragma once
// What stands around and behind the stands: corner flags, floodlight towers,
// and the backdrop of each ground (trees and houses, a city skyline, hills).
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

enum class Backdrop { Park, City, Night };

void BuildCornerFlags(engine::World& w, const StadiumLayout& layout, engine::Color flagColor,
                      engine::Transform* parent);
// Four lattice towers behind the corners with banks of lamps aimed at the
// centre spot. `outer` is the half-extent (x, z) of the ground the stands take.
void BuildFloodlights(engine::World& w, engine::Vector2 outer, engine::Transform* parent);
// The scenery beyond `outer`.
void BuildBackdrop(engine::World& w, Backdrop kind, engine::Vector2 outer, engine::Random& random,
                   engine::Transform* parent);

}  // namespace toop::art
