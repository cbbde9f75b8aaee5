#pragma once
// Inside the physics world: the Bullet objects behind the components and the
// world's bookkeeping. Only engine/physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"

namespace engine {

// How a collider takes part in the simulation.
enum class BodyKind : uint8_t {
    Static,      // no Rigidbody: placed from its Transform when that moves
    Kinematic,   // Rigidbody marked kinematic: placed from its Transform, pushes simulated bodies
    Dynamic,     // simulated Rigidbody
    Controller,  // CharacterController: placed by Move
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Plane, Controller };

// Broadphase groups. Pairs are only made where something can happen: a
// simulated body against anything, and triggers against moving colliders.
namespace groups {
constexpr int kDynamic = 1;
constexpr int kKinematic = 2;  // kinematic bodies and character controllers
constexpr int kStatic = 4;
constexpr int kStaticTrigger = 8;
constexpr int kMovingTrigger = 16;  // a trigger on a Rigidbody
}  // namespace groups

// A fast simulated body is swept ahead as a sphere this much smaller than the
// body, so that it stops just inside what it meets and the contact solver sees
// the touch in the next substep.
constexpr float kSweepInset = 0.02f;

// Shape measures in world units (scale applied). A change rebuilds the shape.
struct ShapeParams {
    Vector3 halfExtents;  // boxes
    float radius = 0;     // spheres, capsules, controllers
    float height = 0;     // capsules and controllers, caps included
    float skin = 0;       // controllers
    Vector3 offset;       // collider centre from the object's pivot, scaled, unrotated
    bool operator==(const ShapeParams&) const = default;
};

// What a collider's shape is measured from besides its Transform's scale:
// the component's own fields (public, so they are compared, not tracked).
struct ShapeInputs {
    Vector3 center, size;          // size: boxes
    float radius = 0, height = 0;  // spheres, capsules, controllers
    float skin = 0;                // controllers
    bool operator==(const ShapeInputs&) const = default;
};

// Rigidbody settings as last given to Bullet.
struct AppliedBodySettings {
    float mass = -1, drag = -1, angularDrag = -1;
    int useGravity = -1, continuous = -1;
};

struct Collider::Internal {
    PhysicsWorld::Impl* world = nullptr;  // set while the collider is switched on
    uint32_t order = 0;                   // when first switched on; orders contact delivery
    ShapeKind shapeKind = ShapeKind::Box;
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    bool inBullet = false;
    ShapeParams params;
    std::unique_ptr<btCollisionShape> shape;
    // Simulated bodies: the sphere swept ahead of a fast body. Controllers: the
    // capsule grown by the skin width that Move sweeps.
    std::unique_ptr<btConvexShape> sweepShape;
    btVector3 sweepExtent{0, 0, 0};  // the upper corner of its bounds about its centre
    std::unique_ptr<btRigidBody> body;
    Rigidbody* rigidbody = nullptr;  // set while this collider is that Rigidbody's body
    AppliedBodySettings applied;
    // The shape was last measured from these inputs at this Transform::worldVersion:
    // while both hold, the measure would come out the same and is skipped.
    ShapeInputs shapeInputs;
    uint64_t shapeVersion = ~0ull;
    PhysicMaterial appliedMaterial{-1, -1, -1};  // as last given to Bullet
    uint64_t poseVersion = ~0ull;                // Transform::worldVersion when the pose was last taken
    uint64_t seenVersion = 0;   // the Transform's worldVersion as last read by a sync (see ReadMovedTrees)
    Vector3 preStepVelocity;    // simulated bodies: velocity before the current substep
    int lastMoveFrame = -1000;  // controllers: frame of the last Move
    // Simulated bodies: the position before the last step and after it, and
    // while a frame is drawn between the two, the position to put back.
    Vector3 posePrev, poseNow, poseDrawnBack;
    bool poseStepped = false, poseDrawn = false;
};

struct Rigidbody::Internal {
    Collider* collider = nullptr;  // the collider simulated as this body
    bool active = false;           // between OnEnable and OnDisable
    Vector3 pendingForce;          // AddForce since the last step

    // The velocities a body keeps while it is not simulated.
    static void Store(Rigidbody& rb, Vector3 v, Vector3 w) {
        rb.velocity_ = v;
        rb.angularVelocity_ = w;
    }
    static Vector3 StoredVelocity(const Rigidbody& rb) { return rb.velocity_; }
    static Vector3 StoredAngularVelocity(const Rigidbody& rb) { return rb.angularVelocity_; }
};

struct PhysicsWorld::Impl {
    explicit Impl(World& w);
    ~Impl();

    World& world;
    // Declared in construction order; destroyed in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    Vector3 gravity{0, -9.81f, 0};

    std::vector<Collider*> colliders;  // switched on, by order
    uint32_t nextOrder = 1;
    std::vector<std::pair<Collider*, Collider*>> ignores;  // lower order first
    ContactTracker contacts;
    std::vector<ContactRecord> events;  // this step's new contacts, being delivered

    // --- bodies (BodySync.cpp) ---
    void Register(Collider& c);
    void Unregister(Collider& c);
    // Re-decides which collider is a Rigidbody's body and every kind on the object.
    void RebindObject(GameObject& obj, const Rigidbody* leaving = nullptr);
    // Takes moved Transforms, changed shapes, materials and settings.
    void SyncAll();
    // What a controller's Move needs to see: everything, once a frame, and
    // only moved Transforms for the further moves of that frame (a few
    // characters move every frame; shapes and materials do not change in
    // between).
    void SyncForMove(int frame);
    int fullSyncFrame = -1;
    // The colliders by the tree of Transforms they are in (everything under
    // one root), found again when roots may have changed or colliders came or
    // went. A sync reads the worldVersion only of colliders in trees where
    // something has moved since the last sync: each Transform change stamps
    // its root (Transform::treeVersion).
    struct ColliderTree {
        const Transform* root = nullptr;
        uint64_t seen = ~0ull;           // its treeVersion when its colliders were last read
        std::vector<Collider*> members;  // by order
    };
    std::vector<ColliderTree> trees;
    uint64_t treesParenting = ~0ull;  // Transform::parentingVersion when the trees were found
    bool treesStale = true;           // colliders came or went since
    std::vector<Collider*> moved;     // ReadMovedTrees: the colliders of the moved trees, by order
    std::vector<btCollisionObject*> moveNeighbours;  // a controller move's (MoveNeighbours)
    void FindTrees();
    // Sets seenVersion of every collider in a tree that has moved since the
    // last sync, and lists those colliders in `moved`.
    void ReadMovedTrees();
    void PlaceFromTransform(Collider& c);
    void PlaceFromTransform(Collider& c, uint64_t worldVersion);  // the Transform's, just read
    void WriteBackPoses();
    // Collider destroyed without OnDestroy: drop every reference to it.
    void Forget(Collider& c);

    // --- stepping (PhysicsWorld.cpp) ---
    void Step(float dt);
    Vector3 ContactVelocity(const Collider& c) const;
    void ForgetIgnores(Collider& c);

    // --- continuous collision (ContinuousCollision.cpp) ---
    // Fraction of the next `seconds` a simulated body can move before it meets
    // something (1 when nothing is in the way).
    float EarliestImpact(float seconds);

    // --- queries (Raycast.cpp) ---
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                 bool hitTriggers);

private:
    void Attach(Collider& c);
    void Detach(Collider& c);
    void SetKind(Collider& c, BodyKind kind, Rigidbody* rb);
    void SetShape(Collider& c, const ShapeParams& p);
    void RebuildShape(Collider& c, const ShapeParams& p);
    void ApplyBodySettings(Collider& c, const Rigidbody& rb);
    void DeliverEvents();
};

// --- conversions ---
inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) {
    Quaternion n = q.normalized();
    return {n.x, n.y, n.z, n.w};
}
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine
