#pragma once
// The two goals: white posts and crossbar, a back frame and see-through nets,
// placed exactly where the stadium scene puts the goals' collider boxes.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "scenes/StadiumLayouts.h"

namespace toop::art {

// One box of a goal, named as the scene names the collider it dresses.
struct GoalPiece {
    std::string
        name;  // "PostLeft", "PostRight", "Crossbar", "NetBack", "NetSideLeft", "NetSideRight", "NetRoof"
    engine::Vector3 center, size;
};

// The goal at x = side * fieldSize.x (side -1 or +1), in world space.
std::vector<GoalPiece> GoalPieces(const StadiumLayout& layout, float side);

// Builds "Goal1Art" (negative x) and "Goal2Art" under `parent`.
void BuildGoals(engine::World& w, const StadiumLayout& layout, engine::Transform* parent);

}  // namespace toop::art
