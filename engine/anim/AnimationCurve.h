#pragma once
// A curve through keys with tangents (cubic Hermite between neighbouring
// keys), as animation tools author them: maps a time or progress to a value.
// Before the first key the curve holds the first value, after the last key the
// last one. A curve with no keys reads 0 everywhere; callers test empty().
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // sorted by time

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    float Evaluate(float t) const;
    bool empty() const { return keys.empty(); }

    // From (t0, v0) to (t1, v1) at a constant slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
};

}  // namespace engine
