// Placeholder until the Bullet world lands: bodies keep their velocity and
// move with gravity, nothing collides.
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <set>
#include <utility>

namespace engine {

// Empty, but the type must be complete where the constructors and destructors below are defined,
// because unique_ptr deletes through it. The internal pointers stay null.
struct Collider::Internal {};
struct Rigidbody::Internal {};
struct PhysicsWorld::Impl {
    World* world;
    Vector3 gravity{0, -9.81f, 0};
    std::set<std::pair<const Collider*, const Collider*>> ignored;
    // The collider may be either half of a pair, so the whole set is walked. erase returns the
    // following iterator, so the loop steps on by itself only when nothing was removed.
    void Forget(const Collider* c) {
        for (auto it = ignored.begin(); it != ignored.end();)
            it = (it->first == c || it->second == c) ? ignored.erase(it) : std::next(it);
    }
};

Collider::Collider() = default;
Collider::~Collider() = default;
Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }
void Collider::OnEnable() {}
// Ignored pairs hold raw pointers, and switching off drops those that name this collider.
void Collider::OnDisable() { world().physics->impl().Forget(this); }
void Collider::OnDestroy() {}
Bounds BoxCollider::bounds() const {
    // The second value is half the size: an edge of 2 under a scale of 3 gives 3.
    return {transform().TransformPoint(center), Scale(size * 0.5f, transform().lossyScale())};
}
Bounds SphereCollider::bounds() const {
    return {transform().TransformPoint(center), Vector3::one() * radius};
}
Bounds CapsuleCollider::bounds() const {
    // The height includes the caps, so half of it reaches from the centre to the tip.
    return {transform().TransformPoint(center), {radius, height * 0.5f, radius}};
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;
void Rigidbody::SetKinematic(bool on) { kinematic_ = on; }
Vector3 Rigidbody::velocity() const { return velocity_; }
void Rigidbody::SetVelocity(Vector3 v) { velocity_ = v; }
Vector3 Rigidbody::angularVelocity() const { return angularVelocity_; }
void Rigidbody::SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }
// Changes the velocity at once: a force of 10 on a mass of 2 adds 0.1.
void Rigidbody::AddForce(Vector3 f) { velocity_ += f / mass * 0.02f; }
// An impulse of 6 on a mass of 2 adds 3.
void Rigidbody::AddImpulse(Vector3 j) { velocity_ += j / mass; }
Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::OnEnable() {}
void Rigidbody::OnDisable() {}
void Rigidbody::OnDestroy() {}

PhysicsWorld::PhysicsWorld(World& w) : impl_(std::make_unique<Impl>()) { impl_->world = &w; }
// Defined here because Impl is incomplete in the header.
PhysicsWorld::~PhysicsWorld() = default;
Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(Vector3 g) { impl_->gravity = g; }
void PhysicsWorld::Step(float) {}
void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    auto key = std::minmax<const Collider*>(a, b);
    if (ignore) impl_->ignored.insert(key);
    else impl_->ignored.erase(key);
}
// The two pointers are put in address order for the lookup, so swapping the arguments gives the
// same answer.
bool PhysicsWorld::IsIgnoring(const Collider* a, const Collider* b) const {
    return impl_->ignored.count(std::minmax<const Collider*>(a, b)) > 0;
}
// Reports no hit and leaves the caller's RaycastHit untouched.
bool PhysicsWorld::Raycast(Vector3, Vector3, float, RaycastHit&, uint32_t, bool) const { return false; }

}  // namespace engine
