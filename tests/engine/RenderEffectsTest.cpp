// Particles and trails: the same seed must give the same effect in every run,
// effects follow game time (frozen while paused), and trails drain away.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Runs particle bursts and trails and checks which particles, points and vertices they hold
// afterwards. Some tests advance the whole world in frames, so effects see scaled game time;
// others call Simulate or Sample with times of their own, which makes ages exact. MakeBurst
// returns a system that stays empty until Play, and what a burst then holds follows from its seed,
// its settings and the number of earlier plays. Particle lists are copied before a system goes on,
// since it keeps changing its own.
class RenderEffectsTest : public ::testing::Test {
protected:
    World world;
    void SetUp() override { world.log.echo = false; }
    // Built the way a template is, so that the settings are in place before Awake.
    ParticleSystem* MakeBurst(uint64_t seed, Vector3 at = {0, 1, 0}) {
        world.BeginBuild();
        GameObject* go = world.CreateGameObject("Fx");
        go->transform().SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->seed = seed;
        ps->burstCount = 25;
        world.EndBuild();
        return ps;
    }
    void Frames(int n, float dt = 1 / 60.0f) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
};

// Compares pair by pair in list order and without a tolerance, so equal particles in another order
// count as different.
bool SameParticles(const ParticleSystem& a, const ParticleSystem& b) {
    if (a.particleCount() != b.particleCount()) return false;
    for (int i = 0; i < a.particleCount(); ++i) {
        const Particle &p = a.particles()[i], &q = b.particles()[i];
        if (!(p.position == q.position) || !(p.velocity == q.velocity) || p.lifetime != q.lifetime)
            return false;
    }
    return true;
}

TEST_F(RenderEffectsTest, SameSeedGivesTheSameParticlesAndOtherSeedsDiffer) {
    ParticleSystem* a = MakeBurst(7);
    ParticleSystem* b = MakeBurst(7);
    ParticleSystem* c = MakeBurst(8);
    world.random.Seed(99);
    // The plays alternate between systems; with a shared generator a and b would draw different
    // numbers.
    for (ParticleSystem* ps : {a, b, c}) ps->Play();
    Frames(10);
    EXPECT_EQ(a->particleCount(), 25);
    EXPECT_TRUE(SameParticles(*a, *b));
    EXPECT_FALSE(SameParticles(*a, *c));
    // Effects never draw on the world's generator: game randomness stays as it was.
    Random expected(99);
    // If a play had taken even one number from the world's generator, the next one would be the
    // second of seed 99, not the first.
    EXPECT_EQ(world.random.NextU32(), expected.NextU32());
}

TEST_F(RenderEffectsTest, EachPlayIsANewButReproducibleBurst) {
    ParticleSystem* a = MakeBurst(3);
    a->Play();
    std::vector<Particle> first = a->particles();
    a->Stop(true);
    a->Play();
    EXPECT_NE(first[0].velocity, a->particles()[0].velocity) << "a second kick does not repeat the first";
    ParticleSystem* b = MakeBurst(3);
    // b has to go through a first play as well, since the burst depends on how many came before.
    b->Play();
    b->Stop(true);
    b->Play();
    EXPECT_TRUE(SameParticles(*a, *b)) << "but the second play of a run is the same in every run";
}

TEST_F(RenderEffectsTest, ParticlesFallWithGravityAndDieAtTheEndOfTheirLife) {
    ParticleSystem* ps = MakeBurst(1);
    // With no start speed the whole velocity comes from gravity, and without variation each
    // particle lives exactly 0.5 s.
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->lifetimeVariation = 0;
    ps->startLifetime = 0.5f;
    ps->duration = 0.2f;
    ps->Play();
    // Past the duration of 0.2 but half-way through the 0.5 s life, so the system has stopped
    // while its particles live. The 0.3 s below bring the age to 0.55.
    ps->Simulate(0.25f);
    ASSERT_EQ(ps->particleCount(), 25);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.y, -9.81f * 0.25f, 1e-4);
        EXPECT_LT(p.position.y, 1);
    }
    // Half-way through their life the colour is half-way too.
    Color c = ps->ColorAt(ps->particles()[0]);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_FALSE(ps->isPlaying()) << "past its duration the system stops playing";
    EXPECT_TRUE(ps->isAlive()) << "but its particles live on";
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(RenderEffectsTest, PlayOnAwakeBurstsWhenTheTemplateIsBuilt) {
    world.BeginBuild();
    auto* ps = world.CreateGameObject("Fx")->AddComponent<ParticleSystem>();
    ps->burstCount = 12;
    EXPECT_EQ(ps->particleCount(), 0);
    world.EndBuild();
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(RenderEffectsTest, EffectsStandStillWhileTheGameIsPaused) {
    ParticleSystem* ps = MakeBurst(2);
    // One particle per frame at 60 frames a second, so 30 frames that did not stand still would
    // change the count.
    ps->emissionRate = 60;
    ps->looping = true;
    ps->Play();
    Frames(2);
    std::vector<Particle> before = ps->particles();
    world.SetTimeScale(0);
    Frames(30);
    ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    EXPECT_EQ(ps->particles()[0].position, before[0].position);
    world.SetTimeScale(1);
    Frames(30);
    EXPECT_GT(ps->particleCount(), static_cast<int>(before.size())) << "the emission rate adds particles";
    ps->Stop();
    int n = ps->particleCount();
    Frames(1);
    EXPECT_LE(ps->particleCount(), n) << "stopped: no new particles";
}

TEST_F(RenderEffectsTest, TrailKeepsPointsForItsTimeAndDrainsWhenNotEmitting) {
    GameObject* ball = world.CreateGameObject("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 60; ++i) {  // 1 s moving 1 unit per frame
        // Moved before the frame, so the last recorded point is 59; one unit is above the 0.1
        // needed for a new point.
        ball->transform().SetPosition({float(i), 0, 0});
        world.Frame(1 / 60.0f);
    }
    ASSERT_FALSE(trail->points().empty());
    float now = world.time.time;
    EXPECT_EQ(trail->points().back().position, (Vector3{59, 0, 0}));
    for (const TrailPoint& p : trail->points()) EXPECT_LE(now - p.time, 0.5f + 1e-4f);
    // 0.5 s at 60 frames a second is about 30 points; 29 allows for rounding at the old end.
    EXPECT_GE(trail->points().size(), 29u);

    trail->emitting = false;
    for (int i = 0; i < 40; ++i) world.Frame(1 / 60.0f);
    EXPECT_TRUE(trail->points().empty()) << "switched off, the ribbon drains within its time";
    trail->emitting = true;
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(trail->points().empty());
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(RenderEffectsTest, TrailDoesNotPileUpPointsWhileStandingStill) {
    GameObject* ball = world.CreateGameObject("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    // Longer than the 1.67 s of the loop, so no point expires and hides a pile-up.
    trail->time = 10;
    for (int i = 0; i < 100; ++i) world.Frame(1 / 60.0f);
    EXPECT_LE(trail->points().size(), 2u);
}

TEST_F(RenderEffectsTest, TrailRibbonNarrowsTowardsItsTail) {
    TrailRenderer* trail = world.CreateGameObject("T")->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 1;
    trail->endWidth = 0;
    trail->Sample({0, 0, 0}, 0.0f);
    trail->Sample({1, 0, 0}, 0.5f);
    trail->Sample({2, 0, 0}, 1.0f);
    std::vector<Vertex> v;
    AppendTrail(*trail, {1, 10, 0}, 1.0f, v);
    ASSERT_EQ(v.size(), 2u * 6);
    // Head (newest) is the full width across z; the oldest point is a full life old: zero width.
    auto widthAt = [&](float x) {
        // Start values turned round, so the first match replaces both; if no vertex has this x,
        // the result is hugely negative and the check fails.
        float lo = 1e9f, hi = -1e9f;
        for (const Vertex& p : v)
            if (std::fabs(p.position.x - x) < 1e-4f)
                lo = std::min(lo, p.position.z), hi = std::max(hi, p.position.z);
        return hi - lo;
    };
    EXPECT_NEAR(widthAt(2), 1, 1e-4);
    EXPECT_NEAR(widthAt(1), 0.5f, 1e-4);
    EXPECT_NEAR(widthAt(0), 0, 1e-4);
}

}  // namespace
}  // namespace engine
