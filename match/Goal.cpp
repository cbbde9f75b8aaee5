/*
 * Checks every frame whether the ball's centre is inside a box fixed at the start, and leaves the
 * result in BallInGoal for GameControl to read and clear.
 */
#include "match/Goal.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "presentation/ParticleGallery.h"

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
    // While locked the flag is not refreshed, so it stays as the goal sequence left it.
    if (!ball || GoalLocked) return;
    BallInGoal = bound.Contains(ball->transform().position());
}

void Goal::CreateGoalParticle() {
    ParticleGallery* gallery = ParticleGallery::m_Main.get();
    if (!gallery) return;
    engine::Transform* at = ParticlePoint ? ParticlePoint : &transform();
    // The effect is removed after four seconds.
    if (auto* fx = world().Instantiate(gallery->m_Goal, at->position(), at->rotation()))
        world().Destroy(fx, 4.0f);
}

}  // namespace Gameplay
