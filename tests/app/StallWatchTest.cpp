// The soak's watch for a stalled match: a free ball lying still out of every
// outfield footballer's reach, and a ball nobody has owned for long.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/MatchInvariants.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "tests/sim/match/MatchFixture.h"

namespace toop::testing {

namespace {

bool Mentions(const std::vector<std::string>& broken, const std::string& what) {
    return std::any_of(broken.begin(), broken.end(),
                       [&](const std::string& b) { return b.find(what) != std::string::npos; });
}

}  // namespace

class StallWatch : public MatchFixture {};

TEST_F(StallWatch, ABallLeftOutOfReachAndWithoutAnOwnerBreaksTheSoak) {
    StartMatch();
    KickOff();
    // A pitch narrower than its boards: a ball at the far boards is out of
    // every outfield footballer's reach, far from both keepers.
    Gameplay::Court::MainCourt->FieldSize.z = 8;
    PlaceBall({0, 0.25f, 11});
    ball().m_RigidBody->SetKinematic(true);  // it stays put, still
    MatchInvariants check;
    const auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step();
            check.Check(world());
        }
    };
    watch(2.9f);
    EXPECT_FALSE(Mentions(check.broken(), "out of every outfield footballer's reach"));
    EXPECT_NEAR(check.outOfReachSeconds(), 2.9, 0.05);
    watch(0.2f);
    EXPECT_TRUE(Mentions(check.broken(), "out of every outfield footballer's reach"));
    EXPECT_FALSE(Mentions(check.broken(), "no owner"));
    watch(17.0f);
    EXPECT_TRUE(Mentions(check.broken(), "no owner for 20 s"));
    EXPECT_NEAR(check.playSeconds(), check.outOfReachSeconds(), 0.05);
    EXPECT_EQ(gc().GameState, Gameplay::GameStates::Play);
}

}  // namespace toop::testing
