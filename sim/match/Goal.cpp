#include "match/Goal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "match/Ball.h"
#include "match/MatchPresenter.h"
#include "teams/Difficulty.h"

using engine::Vector3;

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
        const float keep = std::max(0.0f, 1.0f - Feel().netGrip * time().deltaTime);
        ball->m_RigidBody->SetVelocity(ball->m_RigidBody->velocity() * keep);
    }
    if (!GoalLocked) {
        HoldsDeadBall = false;
        BallInGoal = inside;
    } else if (HoldsDeadBall) {
        KeepDeadBallInside(*ball);
    }
}

void Goal::KeepDeadBallInside(Ball& ball) {
    engine::Rigidbody* rb = ball.m_RigidBody;
    if (ball.Owner || !rb || rb->isKinematic()) return;
    float r = 0.25f;
    if (auto* sphere = ball.gameObject().GetComponent<engine::SphereCollider>()) r = sphere->radius;
    // Whatever presses it (a keeper in the net, a footballer running in), the
    // dead ball stays within the box and on the ground, its push outwards taken away.
    const Vector3 lo = bound.min(), hi = bound.max();
    const Vector3 p = ball.transform().position();
    Vector3 kept = p, v = rb->velocity();
    auto keep = [](float& x, float& vx, float a, float b) {
        if (b - a <= 0) return;
        if (x < a) x = a, vx = std::max(vx, 0.0f);
        if (x > b) x = b, vx = std::min(vx, 0.0f);
    };
    keep(kept.x, v.x, lo.x + r, hi.x - r);
    keep(kept.z, v.z, lo.z + r, hi.z - r);
    keep(kept.y, v.y, r, std::max(r, hi.y - r));
    if (kept == p) return;
    ball.transform().SetPosition(kept);
    rb->SetVelocity(v);
}

void Goal::CreateGoalParticle() {
    MatchPresenter* show = Presenter();
    if (!show) return;
    engine::Transform* at = ParticlePoint ? ParticlePoint : &transform();
    show->GoalEffect(at->position(), at->rotation());
}

}  // namespace Gameplay
