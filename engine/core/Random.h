#pragma once
// Seeded generator behind every random choice of a run, so that a seed
// reproduces a run exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform float in [a, b]; both ends can come out.
    float Range(float a, float b);
    // Whole number in [a, b) with equal chances; a when b <= a.
    int Range(int a, int b);
    float value() { return Range(0.0f, 1.0f); }
    // Maps raw bits onto 2^24 + 1 equally spaced points of [0, 1], ends included.
    static float UnitInclusive(uint32_t bits) {
        return static_cast<float>(bits % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
    }

private:
    uint64_t s_[2];
};

}  // namespace engine
