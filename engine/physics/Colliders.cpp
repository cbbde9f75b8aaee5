// Collider components: they enter the physics world when switched on and
// leave it (with every ignored pair) when switched off or destroyed.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

PhysicsWorld::Impl* PhysicsOf(const Component& c) {
    const auto& physics = c.world().physics;
    return physics ? &physics->impl() : nullptr;
}

}  // namespace

Collider::Collider() : internal(std::make_unique<Internal>()) {}

Collider::~Collider() {
    // Normally OnDestroy has taken it out already.
    if (internal && internal->world) internal->world->Forget(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void Collider::OnEnable() {
    if (auto* physics = PhysicsOf(*this)) physics->Register(*this);
}

void Collider::OnDisable() {
    if (internal->world) internal->world->Unregister(*this);
}

void Collider::OnDestroy() {
    if (internal->world) internal->world->Unregister(*this);
}

Bounds BoxCollider::bounds() const {
    return {transform().TransformPoint(center), Scale(size * 0.5f, transform().lossyScale())};
}

Bounds SphereCollider::bounds() const {
    return {transform().TransformPoint(center), Vector3::one() * radius};
}

Bounds CapsuleCollider::bounds() const {
    return {transform().TransformPoint(center), {radius, height * 0.5f, radius}};
}

Bounds PlaneCollider::bounds() const {
    constexpr float kFar = 1e6f;
    const Vector3 up = transform().up();
    const bool flat = std::fabs(up.y) > 0.999f;
    return {transform().position(), {kFar, flat ? 0.0f : kFar, kFar}};
}

}  // namespace engine
