// Time of impact for fast simulated bodies. Bullet's own continuous collision
// stops a fast body at a wall but eats most of its bounce (the stopping
// contact has no restitution). So the step is cut where the body meets
// something instead: the first part brings it to the touch, the rest bounces
// it off with the normal contact solver.
#include <algorithm>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Hits nearer than this are touching already: the contact solver has them.
constexpr float kMinAdvance = 0.5f * kSweepInset;

class ImpactCallback : public btCollisionWorld::ConvexResultCallback {
public:
    ImpactCallback(const btCollisionObject* self, float motionLength)
        : self_(self), motionLength_(motionLength) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self_) return false;
        const Collider* col = ColliderOf(other);
        if (!col || !col->internal->world) return false;
        // Other simulated bodies move during the step: the solver handles them.
        if (col->internal->trigger || col->internal->kind == BodyKind::Dynamic) return false;
        return self_->checkCollideWith(other) && other->checkCollideWith(self_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (r.m_hitFraction * motionLength_ >= kMinAdvance) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }

private:
    const btCollisionObject* self_;
    float motionLength_;
};

}  // namespace

float PhysicsWorld::Impl::EarliestImpact(float seconds) {
    float earliest = 1;
    for (Collider* c : colliders) {
        auto& in = *c->internal;
        if (in.kind != BodyKind::Dynamic || !in.inBullet || !in.sweepShape || !in.rigidbody ||
            !in.rigidbody->continuousCollision)
            continue;
        const btRigidBody& b = *in.body;
        // Where the integrator will take it: gravity first, then damping.
        btVector3 v = b.getLinearVelocity() + b.getGravity() * seconds;
        v *= btPow(btScalar(1) - b.getLinearDamping(), seconds);
        const btVector3 motion = v * seconds;
        const float length = motion.length();
        if (length < 2 * kMinAdvance) continue;
        const btTransform from(btQuaternion::getIdentity(), b.getWorldTransform().getOrigin());
        const btTransform to(btQuaternion::getIdentity(), from.getOrigin() + motion);
        ImpactCallback hit(&b, length);
        dynamics->convexSweepTest(in.sweepShape.get(), from, to, hit);
        if (hit.hasHit()) earliest = std::min(earliest, static_cast<float>(hit.m_closestHitFraction));
    }
    return earliest;
}

}  // namespace engine
