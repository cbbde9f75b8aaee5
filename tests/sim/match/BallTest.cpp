// The ball's own rules on top of physics.
#include <cmath>

#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "tests/sim/match/MatchFixture.h"

using engine::Vector3;
using Gameplay::GameStates;

namespace toop::testing {

class BallRules : public MatchFixture {
protected:
    void SetUp() override {
        StartMatch();
        KickOff();
    }
    float Horizontal(Vector3 v) { return Vector3{v.x, 0, v.z}.magnitude(); }
    // An outfield footballer of side 2 (a bare one while sides have none).
    Gameplay::Player* Footballer() {
        auto& players = gc().Team2->Players;
        if (players.size() > 1 && players[1]) return players[1];
        auto* obj = world().CreateGameObject("Footballer");
        obj->tag = "Player";
        obj->AddComponent<engine::CapsuleCollider>();
        auto* p = obj->AddComponent<Gameplay::Player>();
        p->PlayerTeam = gc().Team2;
        return p;
    }
};

TEST_F(BallRules, RollingLosesOnePercentPerStepFlyingKeepsSpeed) {
    // Rolling: the ball rests on the ground, below 0.3.
    PlaceBall({0, 0.25f, 0}, {10, 0, 0});
    ball().FixedUpdate();
    EXPECT_NEAR(Horizontal(ball().m_RigidBody->velocity()), 9.9f, 1e-4f);
    // In the air: no damping.
    PlaceBall({0, 3, 0}, {10, 2, 0});
    ball().FixedUpdate();
    Vector3 v = ball().m_RigidBody->velocity();
    EXPECT_NEAR(Horizontal(v), 10, 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 2);  // the vertical part is never changed
}

TEST_F(BallRules, SpeedIsCappedAt120) {
    PlaceBall({0, 3, 0}, {200, 5, 0});
    ball().FixedUpdate();
    EXPECT_NEAR(Horizontal(ball().m_RigidBody->velocity()), 120, 1e-3f);
    EXPECT_NEAR(ball().Velocity, std::sqrt(120.0f * 120 + 25), 1e-2f);
}

TEST_F(BallRules, PredictionsAndLandingMarker) {
    float g = -world().physics->gravity().y;
    // A high ball: up at 14 from height 1, moving along x at 5.
    PlaceBall({0, 1, 0}, {5, 14, 0});
    Vector3 land = ball().CalculateLandingPosition();
    float t = (14 + std::sqrt(196 + 2 * g * 1)) / g;
    EXPECT_NEAR(land.x, 5 * t, 1e-3f);
    EXPECT_EQ(land.y, 0);
    ball().Update();
    EXPECT_LE(ball().LandVelocity, -10);  // fast enough at head height
    EXPECT_NEAR(gc().LandPoint->position().x, land.x, 1e-3f);
    EXPECT_NEAR(gc().LandPoint->position().y, 0.05f, 1e-4f);
    // A ball lying still: lands where it is; never reaches head height, no marker.
    PlaceBall({3, 0.25f, 2}, {});
    ball().Update();
    EXPECT_NEAR(ball().LandPosition.x, 3, 1e-3f);
    EXPECT_NEAR(ball().LandPosition.z, 2, 1e-3f);
    EXPECT_TRUE(std::isnan(ball().HeaderPosition.x));
    EXPECT_TRUE(std::isnan(ball().LandVelocity));
    EXPECT_EQ(gc().LandPoint->position().y, -20);
    // A held (kinematic) ball hides the marker.
    ball().m_RigidBody->SetKinematic(true);
    ball().Update();
    EXPECT_EQ(gc().LandPoint->position().y, -20);
}

TEST_F(BallRules, LaunchVelocities) {
    PlaceBall({0, 0.25f, 0});
    float g = -world().physics->gravity().y;
    Vector3 up = ball().CalculateVelocityToLandOnPoint({0, 0.25f, 0}, 8);
    EXPECT_EQ(up, Vector3(0, 8, 0));
    Vector3 v = ball().CalculateVelocityToLandOnPoint({10, 0.25f, 0}, 8);
    float T = 2 * 8 / g;
    EXPECT_NEAR(v.x, 10 / T, 1e-4f);
    EXPECT_FLOAT_EQ(v.y, 8);
    Vector3 f = ball().CalculateVelocityToLandOnPoint({0, 0.25f, 20});
    EXPECT_NEAR(f.z, 20, 1e-4f);
    EXPECT_NEAR(f.y, 0.5f * g * 1.0f, 1e-3f);
}

TEST_F(BallRules, FootballerBumpsTheBallOnlyInPlayAndBounceEffectsAreRationed) {
    Gameplay::Player* player = Footballer();
    engine::Collision hit;
    hit.gameObject = &player->gameObject();
    hit.relativeVelocity = {5, 0, 0};
    PlaceBall({0, 1, 0}, {10, 0, 0});
    ball().OnCollisionEnter(hit);
    Vector3 v = ball().m_RigidBody->velocity();
    EXPECT_NEAR(v.x, 10.1f, 1e-4f);
    EXPECT_NEAR(v.y, 1, 1e-4f);
    EXPECT_EQ(ball().LastPlayer.get(), player);
    EXPECT_EQ(gc().Team2->LastBallPlayer.get(), player);
    float soundTime = ball().LastSoundTime;
    EXPECT_FLOAT_EQ(soundTime, world().time.time);
    // A second hard hit within 0.3 s gives no new effect.
    Step(5);
    ball().OnCollisionEnter(hit);
    EXPECT_FLOAT_EQ(ball().LastSoundTime, soundTime);
    // Outside Play the body changes nothing.
    gc().StartState(GameStates::Goal);
    PlaceBall({0, 1, 0}, {10, 0, 0});
    ball().OnCollisionEnter(hit);
    EXPECT_NEAR(ball().m_RigidBody->velocity().x, 10, 1e-4f);
}

TEST_F(BallRules, SoftBounceMakesNoEffect) {
    engine::Collision soft;
    soft.relativeVelocity = {0, 2.9f, 0};
    StepSeconds(1);
    float before = ball().LastSoundTime;
    ball().OnCollisionEnter(soft);
    // The rationing clock moves, but no effect object is made below 3.
    EXPECT_GT(ball().LastSoundTime, before);
    Step();
    EXPECT_EQ(world().Find("BallBounceEffect"), nullptr);
}

TEST_F(BallRules, GivingTheBallIgnoresTheHoldersColliderUntilReleased) {
    Gameplay::Player* player = Footballer();
    engine::Collider* capsule = player->gameObject().GetComponent<engine::Collider>();
    PlaceBall({0, 3, 0}, {10, 0, 0});
    gc().GiveBallToPlayer(player);
    EXPECT_TRUE(world().physics->IsIgnoring(ball().collider(), capsule));
    EXPECT_NEAR(ball().m_RigidBody->velocity().x, 3, 1e-4f);  // slowed to 30 %
    EXPECT_EQ(gc().OwnerTeam, gc().Team2);
    EXPECT_TRUE(gc().Team2->Attack);
    EXPECT_FALSE(gc().Team1->Attack);
    gc().ReleaseBall();
    EXPECT_FALSE(world().physics->IsIgnoring(ball().collider(), capsule));
    EXPECT_FALSE(ball().Owner);
}

}  // namespace toop::testing
