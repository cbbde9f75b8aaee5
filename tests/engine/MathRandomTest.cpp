/*
 * Checks the numeric edges of the vector, rotation and random number code: lengths near zero,
 * degenerate angles and both ends of the random ranges. The tests share no state and need no
 * world. Computed floats are compared with a tolerance, while results that must be exact, such as
 * the zero vector, are compared for equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Math, NormalisingTinyVectorsGivesZero) {
    EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3());
    EXPECT_EQ(Vector3(0, 0, 1e-6f).normalized(), Vector3());
    // The cut-off lies between 1e-5, which still gives zero, and 2e-5, which gives a full unit
    // vector.
    EXPECT_NEAR(Vector3(2e-5f, 0, 0).normalized().x, 1.0f, 1e-6f);
    EXPECT_EQ(Vector2(0, 1e-5f).normalized(), Vector2());
}

TEST(Math, UnsignedAngle) {
    struct Case {
        Vector3 a, b;
        float deg;
    } cases[] = {{{1, 0, 0}, {0, 0, 1}, 90},   {{1, 0, 0}, {-1, 0, 0}, 180}, {{1, 0, 0}, {1, 0, 1}, 45},
                 {{0, 0, 1}, {0, 0, -3}, 180}, {{1, 0, 0}, {0, 0, 0}, 0},    {{2, 0, 0}, {5, 0, 0}, 0}};
    for (auto& c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.deg, 1e-3f);
}

TEST(Math, RotationsAndLookRotation) {
    Quaternion q = Quaternion::AngleAxis(90, Vector3::up());
    Vector3 v = q * Vector3::forward();
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    for (Vector3 f : {Vector3(1, 0, 0), Vector3(-1, -1, 2), Vector3(0, 0, -1), Vector3(0, 1, 0)}) {
        Vector3 got = Quaternion::LookRotation(f) * Vector3::forward();
        EXPECT_NEAR(Distance(got, f.normalized()), 0, 1e-4f);
    }
}

TEST(RandomGen, RangesAndDeterminism) {
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int n = a.Range(0, 8);
        EXPECT_EQ(n, b.Range(0, 8));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 8);
        seen.insert(n);
        float f = a.Range(2.0f, 3.0f);
        // b draws a float as well, though the result is unused, to stay in step with a for the
        // next integer.
        b.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    EXPECT_EQ(seen.size(), 8u);
    // Both ends of the float range can come out.
    EXPECT_EQ(Random::UnitInclusive(0), 0.0f);
    EXPECT_EQ(Random::UnitInclusive(1u << 24), 1.0f);
    EXPECT_EQ(a.Range(5, 5), 5);
}
