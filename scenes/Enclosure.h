#pragma once
// The boards that keep the ball in play. They run along the touch lines and,
// beside the goals, along the goal lines, and turn each corner in a quarter
// circle, all at one distance from where outfield footballers may stand (the
// pitch clamp), so that a ball at rest against them is within an outfield
// footballer's reach. Behind and above each goal the enclosure closes over
// the net. The colliders and the art are both built from these pieces.
#include <vector>

#include "engine/core/Math.h"
#include "scenes/StadiumLayouts.h"

namespace toop {

struct BoardPiece {
    engine::Vector3 face;     // middle of the board's inner face, on the ground
    engine::Vector3 outward;  // unit normal of the face, away from the pitch
    float length = 0;
    bool corner = false;  // one of the short pieces of a rounded corner
};

// A corner's quarter circle is followed in this many equal steps: the ends of
// the two runs take half a step each, short corner pieces the rest.
constexpr int kCornerSteps = 6;

// Radius of the corners' quarter circles, around the corners of the pitch clamp.
float CornerRadius(const StadiumLayout& layout);
// Every board, in world space (the pitch is centred on the origin).
std::vector<BoardPiece> EnclosureBoards(const StadiumLayout& layout);
// Half-extents (x, z) of the inside of the enclosure: to the back of the nets
// and to the touch-line boards.
engine::Vector2 EnclosureInnerExtent(const StadiumLayout& layout);

}  // namespace toop
