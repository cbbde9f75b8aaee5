// The Rigidbody component: settings and velocities of the body made from the
// first switched-on collider of its object.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// The Bullet body while it is simulated, else nullptr.
btRigidBody* SimulatedBody(const Rigidbody& rb) {
    // Null covers an object without a bound collider as well as a static or kinematic one; callers
    // then fall back on the stored velocities or the Transform.
    const Collider* c = rb.internal->collider;
    if (!c || c->internal->kind != BodyKind::Dynamic || !c->internal->world) return nullptr;
    return c->internal->body.get();
}

void Rebind(Rigidbody& rb, const Rigidbody* leaving) {
    const auto& physics = rb.world().physics;
    if (physics) physics->impl().RebindObject(rb.gameObject(), leaving);
}

// A not-a-number would spread through the whole simulation: refuse it.
bool Refused(Rigidbody& rb, Vector3 v, const char* what) {
    // Infinities are refused as well as NaN, and the caller keeps its old value.
    if (Finite(v)) return false;
    rb.world().log.Write(std::string("Physics: Rigidbody on '") + rb.name() + "' was given a " + what +
                         " that is not a number; ignored");
    return true;
}

}  // namespace

Rigidbody::Rigidbody() : internal(std::make_unique<Internal>()) {}

Rigidbody::~Rigidbody() {
    // The collider can outlive this component, and the world's step reads the pending force
    // through this pointer, so it must not be left dangling.
    if (internal && internal->collider) internal->collider->internal->rigidbody = nullptr;
}

void Rigidbody::OnEnable() {
    internal->active = true;
    Rebind(*this, nullptr);
}

void Rigidbody::OnDisable() {
    internal->active = false;
    Rebind(*this, this);
}

void Rigidbody::OnDestroy() {
    internal->active = false;
    Rebind(*this, this);
}

void Rigidbody::SetKinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    // While switched off only the flag changes; OnEnable rebinds later and the new value counts
    // then.
    if (internal->active) Rebind(*this, nullptr);
}

Vector3 Rigidbody::velocity() const {
    // Simulation changes the velocity inside Bullet, so the live body is asked first and the
    // stored copy only answers while there is none.
    if (const btRigidBody* b = SimulatedBody(*this)) return FromBt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (Refused(*this, v, "velocity")) return;
    // Stored even when a live body takes it too, so a velocity set before the body is simulated
    // isn't lost.
    velocity_ = v;
    if (btRigidBody* b = SimulatedBody(*this)) b->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
    if (const btRigidBody* b = SimulatedBody(*this)) return FromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (Refused(*this, w, "spin")) return;
    angularVelocity_ = w;
    if (btRigidBody* b = SimulatedBody(*this)) b->setAngularVelocity(ToBt(w));
}

void Rigidbody::AddForce(Vector3 f) {
    // Forces add up until the next step, which turns the sum into velocity and clears it: 10 on a
    // mass of 2 over 0.02 s adds 0.1. Without a simulated body the force is dropped, not saved up.
    if (SimulatedBody(*this)) internal->pendingForce += f;
}

// Acts at once, not at the next step: an impulse of 6 on a mass of 2 adds 3. A mass of zero or
// less counts as 1, which avoids the division by zero.
void Rigidbody::AddImpulse(Vector3 j) { SetVelocity(velocity() + j / (mass > 0 ? mass : 1.0f)); }

Vector3 Rigidbody::position() const {
    if (const btRigidBody* b = SimulatedBody(*this)) {
        const btTransform& pose = b->getWorldTransform();
        // Bullet's origin is the collider's centre, so the offset is turned with the body and
        // taken off to get the pivot. With offset (0, 1, 0) and the centre at (0, 5, 0), the pivot
        // is (0, 4, 0) upright and (0, 6, 0) upside down.
        return FromBt(pose.getOrigin()) -
               FromBt(pose.getRotation()) * internal->collider->internal->params.offset;
    }
    return transform().position();
}

}  // namespace engine
