#include "scenes/Enclosure.h"

#include <algorithm>
#include <cmath>

#include "footballers/Player.h"

using engine::Vector3;

namespace toop {

namespace {
constexpr float kPost = 0.12f;  // a goal post's section: the end boards start at its outer face
}

float CornerRadius(const StadiumLayout& L) { return Gameplay::Player::kPitchClampMargin + L.boardGap; }

std::vector<BoardPiece> EnclosureBoards(const StadiumLayout& L) {
    const float R = CornerRadius(L);
    const float cx = L.fieldSize.x - Gameplay::Player::kPitchClampMargin,
                cz = L.fieldSize.z - Gameplay::Player::kPitchClampMargin;
    // The corners are polygons around the quarter circles: the runs and the
    // corner pieces touch the circle in their middles and meet half a step on.
    const float halfStep = 0.5f * (engine::kPi / 2) / kCornerSteps;
    const float overhang = R * std::tan(halfStep);
    std::vector<BoardPiece> out;
    for (float s : {-1.0f, 1.0f}) {
        out.push_back({{0, 0, s * (cz + R)}, {0, 0, s}, 2 * (cx + overhang), false});
        // Beside the goal, from the post's outer face to the corner.
        const float z0 = L.goalHalfWidth + kPost, z1 = cz + overhang;
        for (float zs : {-1.0f, 1.0f})
            out.push_back({{s * (cx + R), 0, zs * (z0 + z1) / 2}, {s, 0, 0}, z1 - z0, false});
    }
    for (float xs : {-1.0f, 1.0f})
        for (float zs : {-1.0f, 1.0f})
            for (int k = 1; k < kCornerSteps; ++k) {
                const float a = 2 * halfStep * k;  // from the goal line's normal towards the touch line's
                const Vector3 n{xs * std::cos(a), 0, zs * std::sin(a)};
                out.push_back({Vector3{xs * cx, 0, zs * cz} + n * R, n, 2 * overhang, true});
            }
    return out;
}

engine::Vector2 EnclosureInnerExtent(const StadiumLayout& L) {
    // The net's back panel is 0.1 thick behind the goal's depth.
    return {L.fieldSize.x + std::max(L.boardGap, L.goalDepth + 0.1f), L.fieldSize.z + L.boardGap};
}

}  // namespace toop
