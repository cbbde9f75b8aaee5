#pragma once
// Physics components and the physics world, on Bullet.
//
// A GameObject with a Rigidbody and a collider is a body: simulated, or
// kinematic (pose taken from its Transform every step). A collider without a
// Rigidbody is static; if game code moves its Transform (footballers' capsules
// are moved this way) the physics world takes the new pose before the next
// step. Game code that moves a simulated body's Transform teleports the body.
//
// Switching a collider off (SetEnabled(false), or deactivating its object)
// takes it out of the world and forgets every pair it was told to ignore.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

struct PhysicMaterial {
    float bounciness = 0.5f;
    float friction = 0.5f;
    float rollingFriction = 0.0f;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    PhysicMaterial material;
    // World-space bounding box of the shape as placed now.
    virtual Bounds bounds() const = 0;
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics-internal state; game code does not touch it.
    struct Internal;
    std::unique_ptr<Internal> internal;
    Collider();
    ~Collider() override;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    Bounds bounds() const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    Bounds bounds() const override;
};

// Upright capsule (along local y): height is the total height including caps.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    Bounds bounds() const override;
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Continuous collision: fast bodies sweep their shape so that they do not
    // pass through thin walls.
    bool continuousCollision = true;

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool on);
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;   // radians per second
    void SetAngularVelocity(Vector3 w);
    void AddForce(Vector3 f);          // applied over the next step
    void AddImpulse(Vector3 j);
    Vector3 position() const;          // pose of the body (same as the Transform after a step)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody() override;

    struct Internal;
    std::unique_ptr<Internal> internal;
    Rigidbody();

private:
    bool kinematic_ = false;
    Vector3 velocity_, angularVelocity_;  // kept while no body exists
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point, normal;
    float distance = 0;
};

// Layer masks: bit n selects GameObject::layer n.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();

    Vector3 gravity() const;
    void SetGravity(Vector3 g);

    // One fixed step: takes moved Transforms, simulates dt seconds, writes
    // simulated poses back, then delivers OnCollisionEnter to the behaviours of
    // both objects for pairs that began touching in this step (and
    // OnTriggerEnter for trigger colliders).
    void Step(float dt);

    // Ignore contacts between two colliders until either is switched off.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool IsIgnoring(const Collider* a, const Collider* b) const;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;

    // Used by the components.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
