#pragma once
// The looks shared by the 3D models and their icons: the four balls and the
// six hair styles.
#include <string>

#include "engine/core/Math.h"

namespace toop::art {

struct BallStyle {
    const char* templateName;  // "Ball1".."Ball4"
    engine::Color base, patch, seam;
    engine::Color trailColor;
    float patchSize;      // angular radius of the dark patches, 0..1 of the gap between them
    bool flames = false;  // the base darkens into flame tongues towards one pole
    bool shiny = false;   // a little emission, for the golden ball
};
constexpr int kBallStyleCount = 4;
// By index 0..3 (clamped).
const BallStyle& BallStyleAt(int index);

enum class HairCut { Crop, Buzz, Spikes, Curls, Long, Quiff };
struct HairStyle {
    const char* templateName;  // "Hair1".."Hair6"
    HairCut cut;
    engine::Color color;
};
constexpr int kHairStyleCount = 6;
const HairStyle& HairStyleAt(int index);
// The style of a hair template name; the first for an unknown name.
const HairStyle& HairStyleNamed(const std::string& templateName);

}  // namespace toop::art
