#pragma once
// The three stadiums: pitch size and the look of each ground.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace toop {

struct StadiumLayout {
    std::string sceneName;
    engine::Vector3 fieldSize;  // half-extents: x to the goal line, z to the touch line
    float goalAreaRadius = 6;
    float goalHalfWidth = 3.0f;  // posts at z = +-goalHalfWidth
    float goalHeight = 2.4f;
    float goalDepth = 1.6f;
    float boardGap = 0.5f;     // from the touch and goal lines to the boards
    engine::Color standColor;  // the stands' main colour
    engine::Color seatColor;
    engine::Color skyColor;
    int standTiers = 2;
    bool floodlights = false;
};

const std::vector<StadiumLayout>& StadiumLayouts();
const StadiumLayout* FindStadiumLayout(const std::string& sceneName);

}  // namespace toop
