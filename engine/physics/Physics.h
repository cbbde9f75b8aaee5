#pragma once
// Physics components and the physics world, on Bullet.
//
// A GameObject with a Rigidbody and a collider is a body: simulated, or
// kinematic (pose taken from its Transform every step). A collider without a
// Rigidbody is static; if game code moves its Transform (characters' capsules
// are moved this way) the physics world takes the new pose before the next
// step. Game code that moves a simulated body's Transform teleports the body
// (its velocity is kept). After a step simulated bodies write their pose back
// into their Transform.
//
// Switching a collider off (SetEnabled(false), or deactivating its object, or
// destroying it) takes it out of the world and forgets every pair it was told
// to ignore, on both sides; switching it on again puts it back with none.
//
// Shape fields (size, radius, centre...), materials and Rigidbody settings may
// be changed at any time; the world picks them up before the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Two touching colliders bounce with the larger bounciness of the two and rub
// with the mean of their frictions.
struct PhysicMaterial {
    float bounciness = 0.5f;
    float friction = 0.5f;
    float rollingFriction = 0.0f;
};

class Collider : public Component {
public:
    // Detects overlaps (OnTriggerEnter) but never blocks anything.
    bool isTrigger = false;
    PhysicMaterial material;
    // World-space bounding box of the shape as placed now.
    virtual Bounds bounds() const = 0;
    // The Rigidbody on the same object, if any.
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

// An endless static plane through the object's position, facing its local up;
// everything below it is solid. Always static, even next to a Rigidbody.
class PlaneCollider : public Collider {
public:
    Bounds bounds() const override;
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // velocity decays as exp(-drag * seconds)
    float angularDrag = 0.05f;  // the same for spin
    bool useGravity = true;
    // Continuous collision: fast bodies sweep their shape so that they do not
    // pass through thin walls.
    bool continuousCollision = true;

    bool isKinematic() const { return kinematic_; }
    // A kinematic body follows its Transform and is not simulated; switched
    // back to simulated it moves on with the velocity it had or was last given.
    void SetKinematic(bool on);
    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 w);
    void AddForce(Vector3 f);    // applied over the next step
    void AddImpulse(Vector3 j);  // changes the velocity at once
    Vector3 position() const;    // pose of the body (same as the Transform after a step)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Rigidbody();
    ~Rigidbody() override;

    struct Internal;
    std::unique_ptr<Internal> internal;

private:
    bool kinematic_ = false;
    Vector3 velocity_, angularVelocity_;  // kept while no simulated body exists
};

// What a CharacterController's Move ran into.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags bit) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(bit)) != 0;
}

// An upright capsule moved only by Move: it slides along static colliders and
// other controllers instead of passing through them, and is never pushed by
// the simulation. Simulated bodies (a ball) collide with it like with any
// collider, and it gets their contact callbacks. The capsule ignores its
// Transform's rotation.
class CharacterController : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;       // total, caps included
    float skinWidth = 0.08f;   // the capsule keeps this far from what it slides along
    float slopeLimit = 45.0f;  // degrees; steeper surfaces count as sides

    // Moves by displacement (world units) as far as obstacles allow, sliding
    // along them; returns what it touched.
    CollisionFlags Move(Vector3 displacement);
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last Move's actual displacement divided by that frame's delta.
    Vector3 velocity() const { return velocity_; }
    Bounds bounds() const override;

private:
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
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
    // Drawing only: physics steps at its fixed rate, frames come between, so
    // a frame is drawn with each simulated body `fraction` (0..1) of the way
    // from its pose before the last step to its pose after it. End puts every
    // body back where the simulation left it; a body game code moved since
    // the step is not touched.
    void BeginDrawnPoses(float fraction);
    void EndDrawnPoses();

    // One fixed step: takes moved Transforms, simulates dt seconds, writes
    // simulated poses back, then delivers OnCollisionEnter to the components
    // of both objects for pairs that began touching in this step (and
    // OnTriggerEnter, to both, when one of the two is a trigger). Pairs are
    // delivered in the order their colliders were first switched on. A
    // Collision's relativeVelocity is this body's velocity minus the other's
    // just before the contact; its normal points from the other collider
    // towards this one. Contacts need a simulated body on one side; triggers
    // also report kinematic bodies and character controllers.
    void Step(float dt);

    // Ignore contacts between two colliders until either is switched off.
    // Only colliders that are switched on can be paired.
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool IsIgnoring(const Collider* a, const Collider* b) const;

    // Nearest collider hit by the ray whose object's layer is in layerMask.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;

    // Used by the components.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
