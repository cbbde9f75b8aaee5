/*
 * Spawns, moves and retires particles on the CPU. Play reseeds the random stream and emits the
 * burst; Update then advances everything through Simulate, which also emits at the steady rate
 * while playing. Both burst and Update act only when the world has presentation on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (world().presentation) Simulate(world().time.deltaTime);
}

void ParticleSystem::Play() {
    // A fresh stream per play, so the 3rd burst of a run is the same in every run.
    random_.Seed(seed * 0x9E3779B97F4A7C15ull + plays_++);
    playing_ = true;
    playTime_ = 0;
    emitCarry_ = 0;
    if (world().presentation) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

Vector3 ParticleSystem::RandomDirection() {
    // Uniform over the spherical cap of half-angle coneAngle around +y.
    float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
    // The area of a spherical cap grows evenly with its height, so an even choice of the cosine
    // spreads directions evenly; an even choice of the angle would crowd them around the axis.
    float cosT = random_.Range(cosMax, 1.0f);
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = random_.Range(0.0f, 2 * kPi);
    return {sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    Vector3 origin = t.position();
    Quaternion rot = t.rotation();
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vector3 dir = rot * RandomDirection();
        p.position = origin + (shapeRadius > 0 ? dir * random_.Range(0.0f, shapeRadius) : Vector3{});
        p.velocity = dir * random_.Range(startSpeedMin, startSpeedMax);
        // The lower limit keeps the age / lifetime division in ColorAt and SizeAt valid.
        p.lifetime =
            std::max(0.01f, startLifetime * (1 + random_.Range(-lifetimeVariation, lifetimeVariation)));
        p.sizeScale = std::max(0.0f, 1 + random_.Range(-sizeVariation, sizeVariation));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Limited to 0 so that a long step stops the particle instead of reversing it: drag 5 with
        // dt 0.25 would give -0.25.
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Comes after the movement, so particles already in the air finish their lives after Stop.
    if (!playing_) return;
    playTime_ += dt;
    if (emissionRate > 0) {
        emitCarry_ += emissionRate * dt;
        // The fraction is carried over: at rate 10 and dt 0.016 each step adds 0.16, and the
        // seventh reaches 1.12, emits one and keeps 0.12.
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= n;
        Emit(n);
    }
    if (!looping && playTime_ >= duration) playing_ = false;
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return LerpColor(startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return Mathf::Lerp(startSize, endSize, p.age / p.lifetime) * p.sizeScale;
}

}  // namespace engine
