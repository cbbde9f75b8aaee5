#include "scenes/art/LookTables.h"

#include <algorithm>

#include "scenes/art/ArtKit.h"

namespace toop::art {

const BallStyle& BallStyleAt(int index) {
    static const BallStyle kBalls[kBallStyleCount] = {
        // The classic: white with black patches.
        {"Ball1", Hex("#F7F7F4"), Hex("#1E1E22"), Hex("#B8B8B8"), {1, 1, 1, 0.8f}, 0.42f},
        // The street ball: orange with navy patches.
        {"Ball2", Hex("#F28C28"), Hex("#1C2E5A"), Hex("#B8641C"), {1.0f, 0.7f, 0.35f, 0.85f}, 0.5f},
        // The fire ball: yellow patches in flames.
        {"Ball3", Hex("#E8451E"), Hex("#FFD23F"), Hex("#8E1F0C"), {1.0f, 0.45f, 0.1f, 0.9f}, 0.36f, true},
        // The golden ball: gold with white patches.
        {"Ball4",
         Hex("#E8B923"),
         Hex("#FFFDF0"),
         Hex("#A07B10"),
         {1.0f, 0.85f, 0.3f, 0.9f},
         0.38f,
         false,
         true},
    };
    return kBalls[std::clamp(index, 0, kBallStyleCount - 1)];
}

const HairStyle& HairStyleAt(int index) {
    static const HairStyle kHair[kHairStyleCount] = {
        {"Hair1", HairCut::Crop, Hex("#3B2A1E")},   {"Hair2", HairCut::Buzz, Hex("#17120F")},
        {"Hair3", HairCut::Spikes, Hex("#D9B45A")}, {"Hair4", HairCut::Curls, Hex("#1E1712")},
        {"Hair5", HairCut::Long, Hex("#7A3B1E")},   {"Hair6", HairCut::Quiff, Hex("#8A5A34")},
    };
    return kHair[std::clamp(index, 0, kHairStyleCount - 1)];
}

const HairStyle& HairStyleNamed(const std::string& name) {
    for (int i = 0; i < kHairStyleCount; ++i)
        if (name == HairStyleAt(i).templateName) return HairStyleAt(i);
    return HairStyleAt(0);
}

}  // namespace toop::art
