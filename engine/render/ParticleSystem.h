#pragma once
// Simple CPU particles drawn as camera-facing billboards (sparks, dust and
// bursts). Play() emits a burst and, with an emission rate, keeps
// emitting for `duration` (or for ever when looping). Particles live in world
// space, fall with `gravity`, slow with `drag`, and fade from startColor to
// endColor and from startSize to endSize over their life. The same seed gives
// the same particles: each Play draws from a generator seeded with the seed
// and the number of plays so far, never from the world's generator.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

namespace engine {

struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
    float sizeScale = 1;  // per-particle variation of the size
};

class ParticleSystem : public Component {
public:
    int burstCount = 16;     // emitted at once by Play()
    float emissionRate = 0;  // per second while playing
    float duration = 1;      // seconds of emission after Play()
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 0.8f;
    float lifetimeVariation = 0.25f;  // +/- fraction of startLifetime
    float startSpeedMin = 2, startSpeedMax = 5;
    float startSize = 0.35f, endSize = 0.1f;
    float sizeVariation = 0.3f;  // +/- fraction of the size
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vector3 gravity{0, -9.81f, 0};
    float drag = 0;         // fraction of speed lost per second
    float coneAngle = 180;  // degrees around the Transform's up; 180 = every direction
    float shapeRadius = 0;  // particles start inside this sphere
    int maxParticles = 400;
    uint64_t seed = 1;
    std::shared_ptr<Material> material;  // none: soft white spots, alpha blended

    void Play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds (the frame's scaled delta in Update).
    void Simulate(float dt);
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    void Awake() override;
    void Update() override;

private:
    Vector3 RandomDirection();
    std::vector<Particle> particles_;
    Random random_;
    uint64_t plays_ = 0;
    bool playing_ = false;
    float playTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine
