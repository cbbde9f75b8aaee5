// The enclosure of the real stadium scenes, felt with rays from where outfield
// footballers may stand: every way out meets a wall close enough that a ball
// resting against it is in reach, at every height the ball can fly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "scenes/Enclosure.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/ParamName.h"

using engine::Vector3;
using Gameplay::Player;

namespace toop::testing {

namespace {

constexpr float kBallRadius = 0.25f;
constexpr uint32_t kWallLayers = 1u << 0;  // boards and goals; not the ground, ball or footballers

struct Ray {
    Vector3 from, direction;
};

// Rays out of the pitch clamp's rectangle: straight out of its sides (not into
// a goal's mouth below the crossbar) and in a fan out of each corner.
std::vector<Ray> RaysOut(const StadiumLayout& L, float y) {
    const float m = Player::kPitchClampMargin;
    const float cx = L.fieldSize.x - m, cz = L.fieldSize.z - m;
    const bool underBar = y < L.goalHeight + 0.3f;
    std::vector<Ray> rays;
    for (float s : {-1.0f, 1.0f}) {
        for (float x = -cx; x <= cx; x += 0.5f) rays.push_back({{x, y, s * cz}, {0, 0, s}});
        for (float z = -cz; z <= cz; z += 0.25f)
            if (!underBar || std::fabs(z) > L.goalHalfWidth + 0.12f)
                rays.push_back({{s * cx, y, z}, {s, 0, 0}});
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            for (float a = 0; a <= 90; a += 2.5f) {
                const float r = a * engine::kDeg2Rad;
                rays.push_back({{sx * cx, y, sz * cz}, {sx * std::cos(r), 0, sz * std::sin(r)}});
            }
    return rays;
}

}  // namespace

class Enclosure : public MatchFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(Enclosure, EveryWayOutMeetsAWallWithinReach) {
    StartMatch({}, GetParam());
    const StadiumLayout* L = FindStadiumLayout(GetParam());
    ASSERT_TRUE(L);
    engine::PhysicsWorld& physics = *session->world().physics;
    for (float y : {kBallRadius, 1.5f, L->goalHeight + 0.5f, 11.0f}) {
        for (const Ray& ray : RaysOut(*L, y)) {
            engine::RaycastHit hit;
            ASSERT_TRUE(physics.Raycast(ray.from, ray.direction, 20, hit, kWallLayers))
                << "no wall from (" << ray.from.x << ", " << y << ", " << ray.from.z << ")";
            // A ball against the wall there, as far out as it can lie.
            EXPECT_LE(hit.distance - kBallRadius, Player::kBallReach - 0.2f)
                << "from (" << ray.from.x << ", " << y << ", " << ray.from.z << ") towards ("
                << ray.direction.x << ", " << ray.direction.z << "): " << hit.collider->gameObject().name;
            // Nothing stands inside the clamp: the footballers have all of it.
            EXPECT_GT(hit.distance, 0.4f) << hit.collider->gameObject().name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stadiums, Enclosure, ::testing::Values("Court1", "Court2", "Court3"),
                         testnames::ParamName());

}  // namespace toop::testing
