#pragma once
// Base of everything attached to a GameObject. The lifecycle hooks are the ones
// the frame loop calls (see World.h for the order); a component overrides the
// ones it needs.
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    Collider* collider = nullptr;      // the other collider
    Vector3 relativeVelocity;          // velocity of this body relative to the other
    Vector3 point, normal;
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks. The frame loop keeps one list per frame hook; the
    // defaults of those hooks tell it that this component does not override
    // them, and it stops calling them (an override must not call them).
    virtual void Awake() {}  // when created (after the whole template is built)
    virtual void OnEnable() {}
    virtual void Start() {}  // before the first frame it takes part in
    virtual void FixedUpdate() { lacksHooks_ |= kFixedUpdateHook; }  // every physics step
    virtual void Update() { lacksHooks_ |= kUpdateHook; }            // every frame
    virtual void LateUpdate() { lacksHooks_ |= kLateUpdateHook; }    // after all per-frame updates
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    static constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    uint8_t lacksHooks_ = 0;  // frame hooks found not overridden
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, read often enough to keep here
    World* world_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
    // The object's activeInHierarchy for World::hierarchyVersion, kept here so
    // that the frame's hook loops read only the component itself.
    bool activeCache_ = false;
    uint64_t activeCacheVersion_ = 0;
};

}  // namespace engine
