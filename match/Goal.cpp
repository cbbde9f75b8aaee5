/*
 * Tells whether the ball's centre lies in a box measured once in Start, and slows a loose ball
 * inside it. Each Update brakes first, then publishes the result in BallInGoal unless GoalLocked
 * holds the earlier value. The goal effect is separate and spawned only when asked for.
 */
#include "match/Goal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "presentation/ParticleGallery.h"
#include "teams/Difficulty.h"

namespace Gameplay {

void Goal::Start() {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>())
        bound = box->bounds();
    else
        bound = {transform().position(), {}};
    BallInGoal = false;
    GoalLocked = false;
}

void Goal::Update() {
    Ball* ball = Ball::MainBall.get();
    if (!ball) return;
    const bool inside = bound.Contains(ball->transform().position());
    // The net takes the ball's speed instead of throwing it back out, also
    // while the goal is being celebrated.
    if (inside && !ball->Owner && ball->m_RigidBody && !ball->m_RigidBody->isKinematic()) {
        // The floor of 0 keeps a long frame from reversing the ball: a grip of 8 over 0.05 s keeps
        // 0.6 of the speed, over 0.2 s none.
        const float keep = std::max(0.0f, 1.0f - Feel().netGrip * time().deltaTime);
        ball->m_RigidBody->SetVelocity(ball->m_RigidBody->velocity() * keep);
    }
    if (!GoalLocked) BallInGoal = inside;
}

void Goal::CreateGoalParticle() {
    ParticleGallery* gallery = ParticleGallery::m_Main.get();
    if (!gallery) return;
    engine::Transform* at = ParticlePoint ? ParticlePoint : &transform();
    if (auto* fx = world().Instantiate(gallery->m_Goal, at->position(), at->rotation()))
        world().Destroy(fx, 4.0f);
}

}  // namespace Gameplay
