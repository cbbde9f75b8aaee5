/*
 * Produces repeatable numbers from two 64-bit words of state. Each draw advances that state, so
 * the same seed gives the same results only if the calls also come in the same order.
 */
#include "engine/core/Random.h"

namespace engine {

// Advances x through the reference, so the two calls in Seed give different words.
static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

uint32_t Random::NextU32() {  // xorshift128+
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s_[1] + b) >> 32);
}

float Random::Range(float a, float b) { return a + (b - a) * UnitInclusive(NextU32()); }

int Random::Range(int a, int b) {
    // b itself is never returned, and an empty range gives a without drawing.
    if (b <= a) return a;
    uint32_t span = static_cast<uint32_t>(b - a);
    // Rejection keeps the chances equal.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    // With a span of 10, draws from 4294967290 upwards were rejected, so each remainder is equally
    // likely.
    return a + static_cast<int>(r % span);
}

}  // namespace engine
