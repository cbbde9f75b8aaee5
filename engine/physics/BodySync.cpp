// Keeps the Bullet objects in step with the components: shapes, kinds,
// materials, Rigidbody settings and poses.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// Keeps planes and character controllers from becoming the body of a Rigidbody; RebindObject
// passes over them and takes the next collider of the object.
bool CanBeBody(ShapeKind kind) { return kind != ShapeKind::Plane && kind != ShapeKind::Controller; }

// Being a trigger outweighs the kind: a dynamic trigger lands in kMovingTrigger, not in kDynamic.
// Character controllers take the default branch and share the kinematic group.
int GroupOf(const Collider::Internal& in) {
    if (in.trigger) return in.kind == BodyKind::Static ? groups::kStaticTrigger : groups::kMovingTrigger;
    switch (in.kind) {
        case BodyKind::Dynamic:
            return groups::kDynamic;
        case BodyKind::Static:
            return groups::kStatic;
        default:
            return groups::kKinematic;
    }
}

// Bullet's default filter wants each side's mask to hold the other's group, so the table has to
// stay symmetric: kKinematic lists kStaticTrigger and kStaticTrigger lists kKinematic. Pairs left
// out on both sides, such as static with kinematic or trigger with trigger, are dropped in the
// broadphase. A change to one row needs the matching change in the other.
int MaskOf(int group) {
    using namespace groups;
    switch (group) {
        case kDynamic:
            return kDynamic | kKinematic | kStatic | kStaticTrigger | kMovingTrigger;
        case kKinematic:
            return kDynamic | kStaticTrigger | kMovingTrigger;
        case kStatic:
            return kDynamic | kMovingTrigger;
        case kStaticTrigger:
            return kDynamic | kKinematic;
        default:
            return kDynamic | kKinematic | kStatic;  // moving trigger
    }
}

// Bullet flags and activation for the collider's kind (mass comes with the
// Rigidbody settings).
void ApplyKindFlags(Collider::Internal& in) {
    btRigidBody& b = *in.body;
    // Bullet marks a body of mass 0 as static, so this comes before the flags are read and
    // rebuilt; otherwise a kinematic body could end up carrying the static flag as well.
    if (in.kind != BodyKind::Dynamic) b.setMassProps(0, btVector3(0, 0, 0));
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    switch (in.kind) {
        case BodyKind::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            // Forced, because the plain setActivationState does not leave DISABLE_DEACTIVATION,
            // which a body that was dynamic or kinematic until now still has.
            b.forceActivationState(ISLAND_SLEEPING);
            break;
        case BodyKind::Kinematic:
        case BodyKind::Controller:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            b.forceActivationState(DISABLE_DEACTIVATION);
            break;
        case BodyKind::Dynamic:
            b.forceActivationState(DISABLE_DEACTIVATION);
            break;
    }
    if (in.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
}

// `rb` may be null, but is read only for the body collider, which RebindObject picks only when
// there is a Rigidbody. Further colliders of the same object therefore stay static even beside a
// Rigidbody.
BodyKind WantedKind(const Collider& c, const Collider* bodyCollider, const Rigidbody* rb) {
    if (c.internal->shapeKind == ShapeKind::Controller) return BodyKind::Controller;
    if (&c != bodyCollider) return BodyKind::Static;
    return rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

// Bit for bit (a -0 against a 0 counts as a change, which only costs an update).
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() &&
           std::memcmp(&a.getBasis(), &b.getBasis(), sizeof(btMatrix3x3)) == 0;
}

}  // namespace

// Bullet keeps the group and mask it is given here, so a change of kind or trigger must go through
// Detach, the change, then Attach. The inBullet flag makes repeated calls harmless.
void PhysicsWorld::Impl::Attach(Collider& c) {
    auto& in = *c.internal;
    if (in.inBullet) return;
    int group = GroupOf(in);
    dynamics->addRigidBody(in.body.get(), group, MaskOf(group));
    in.inBullet = true;
}

void PhysicsWorld::Impl::Detach(Collider& c) {
    auto& in = *c.internal;
    if (!in.inBullet) return;
    dynamics->removeRigidBody(in.body.get());
    in.inBullet = false;
}

void PhysicsWorld::Impl::Register(Collider& c) {
    auto& in = *c.internal;
    if (in.world) return;
    in.world = this;
    treesStale = true;
    // The order number and shape kind are given once and outlive Unregister, so a collider
    // switched off and on again returns to its old place: with 1, 2 and 4 in the list, number 3
    // goes in before 4.
    if (in.order == 0) {
        in.order = nextOrder++;
        in.shapeKind = ShapeKindOf(c);
    }
    auto at = std::upper_bound(colliders.begin(), colliders.end(), in.order,
                               [](uint32_t order, const Collider* x) { return order < x->internal->order; });
    colliders.insert(at, &c);

    // Body and shape are made on the first registration and reused later. SetShape runs before the
    // body exists here, which is why it checks for one.
    if (!in.body) {
        SetShape(c, MeasureShape(c, in.shapeKind));
        in.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, in.shape.get()));
        in.body->setUserPointer(&c);
    }
    // Starts without a Rigidbody, whatever the object has; RebindObject at the end decides the
    // real kind, and may also take the role of body away from another collider of the object.
    in.kind = in.shapeKind == ShapeKind::Controller ? BodyKind::Controller : BodyKind::Static;
    in.trigger = c.isTrigger && in.shapeKind != ShapeKind::Controller;
    in.rigidbody = nullptr;
    in.applied = {};
    in.body->setLinearVelocity(btVector3(0, 0, 0));
    in.body->setAngularVelocity(btVector3(0, 0, 0));
    ApplyKindFlags(in);
    Attach(c);
    PlaceFromTransform(c);
    RebindObject(c.gameObject());
}

void PhysicsWorld::Impl::Unregister(Collider& c) {
    auto& in = *c.internal;
    if (!in.world) return;
    ForgetIgnores(c);
    contacts.Forget(in.order);
    // Detached first, so that SetKind finds the body outside Bullet and does not add it again.
    // SetKind then saves the velocity of a simulated body into its Rigidbody.
    Detach(c);
    SetKind(c, in.shapeKind == ShapeKind::Controller ? BodyKind::Controller : BodyKind::Static, nullptr);
    colliders.erase(std::find(colliders.begin(), colliders.end(), &c));
    treesStale = true;
    // Cleared before the rebind, which skips colliders without this world and so can hand the
    // Rigidbody to the object's next suitable collider.
    in.world = nullptr;
    RebindObject(c.gameObject());
}

// Drops the collider without saving its velocity and without walking the object's other
// components, unlike Unregister. The Rigidbody's link is cleared only if it still points to this
// collider.
void PhysicsWorld::Impl::Forget(Collider& c) {
    auto& in = *c.internal;
    if (!in.world) return;
    ForgetIgnores(c);
    contacts.Forget(in.order);
    Detach(c);
    colliders.erase(std::find(colliders.begin(), colliders.end(), &c));
    treesStale = true;
    if (in.rigidbody && in.rigidbody->internal->collider == &c) in.rigidbody->internal->collider = nullptr;
    in.rigidbody = nullptr;
    in.world = nullptr;
}

// Decides anew which collider carries the object's Rigidbody; component order settles ties. With a
// plane, a box, a sphere and a non-kinematic Rigidbody, the box becomes dynamic and the other two
// static. `leaving` is treated as absent though it is still among the components, and it must
// still be alive, since SetKind may store a velocity in it.
void PhysicsWorld::Impl::RebindObject(GameObject& obj, const Rigidbody* leaving) {
    // The object's switched-on Rigidbody (a destroyed one lingers until the object goes).
    Rigidbody* rb = nullptr;
    for (const auto& comp : obj.components()) {
        auto* r = dynamic_cast<Rigidbody*>(comp.get());
        if (r && r != leaving && r->internal->active) {
            rb = r;
            break;
        }
    }
    // Its body is the object's first switched-on collider.
    Collider* bodyCollider = nullptr;
    if (rb)
        for (const auto& comp : obj.components()) {
            auto* col = dynamic_cast<Collider*>(comp.get());
            if (col && col->internal->world == this && CanBeBody(col->internal->shapeKind)) {
                bodyCollider = col;
                break;
            }
        }
    for (const auto& comp : obj.components()) {
        if (auto* r = dynamic_cast<Rigidbody*>(comp.get()); r && r != rb) r->internal->collider = nullptr;
        auto* col = dynamic_cast<Collider*>(comp.get());
        if (!col || col->internal->world != this) continue;
        SetKind(*col, WantedKind(*col, bodyCollider, rb), col == bodyCollider ? rb : nullptr);
    }
    if (rb) rb->internal->collider = bodyCollider;
}

void PhysicsWorld::Impl::SetKind(Collider& c, BodyKind kind, Rigidbody* rb) {
    auto& in = *c.internal;
    // Nothing to do when the binding is the same; going on would take the body out of Bullet and
    // lose its cached contacts.
    if (in.kind == kind && in.rigidbody == rb) return;
    const bool wasAttached = in.inBullet;
    Detach(c);
    btRigidBody& b = *in.body;
    // A body that stops being simulated hands its velocity to its Rigidbody.
    if (in.kind == BodyKind::Dynamic && in.rigidbody)
        Rigidbody::Internal::Store(*in.rigidbody, FromBt(b.getLinearVelocity()),
                                   FromBt(b.getAngularVelocity()));
    in.kind = kind;
    in.rigidbody = rb;
    // With a blank record, ApplyBodySettings does not compare against values left from an earlier
    // binding. It has to run after ApplyKindFlags and before Attach, so that Bullet receives the
    // body with its mass and gravity flag in place.
    in.applied = {};
    ApplyKindFlags(in);
    if (kind == BodyKind::Dynamic && rb) {
        ApplyBodySettings(c, *rb);
        b.setLinearVelocity(ToBt(Rigidbody::Internal::StoredVelocity(*rb)));
        b.setAngularVelocity(ToBt(Rigidbody::Internal::StoredAngularVelocity(*rb)));
    } else {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    }
    b.clearForces();
    if (wasAttached) Attach(c);
}

void PhysicsWorld::Impl::SetShape(Collider& c, const ShapeParams& p) {
    auto& in = *c.internal;
    if (TooSmall(in.shapeKind, p))
        world.log.Write("Physics: collider on '" + c.name() + "' has no size; using " +
                        std::to_string(kMinShapeSize));
    in.params = p;
    in.shape = MakeShape(in.shapeKind, p);
    in.sweepShape = MakeSweepShape(in.shapeKind, p);
    // The upper corner of the bounds at the identity pose serves as the extent: a 1 x 2 x 1 box
    // centred on its origin gives (0.5, 1, 0.5). Without a sweep shape the extent is left as it
    // was.
    if (in.sweepShape) {
        btVector3 lo;
        in.sweepShape->getAabb(btTransform::getIdentity(), lo, in.sweepExtent);
    }
    // The body holds only a raw pointer to the shape, so it must be given the new one before
    // Bullet uses it again.
    if (in.body) in.body->setCollisionShape(in.shape.get());
}

void PhysicsWorld::Impl::RebuildShape(Collider& c, const ShapeParams& p) {
    auto& in = *c.internal;
    const bool wasAttached = in.inBullet;
    // Taking the body out also discards the pairs and contacts Bullet computed with the old shape.
    Detach(c);
    SetShape(c, p);
    in.applied = {};  // inertia and sweeps depend on the shape
    if (in.kind == BodyKind::Dynamic && in.rigidbody) ApplyBodySettings(c, *in.rigidbody);
    // The pose depends on the shape's offset, so it is worked out again even if the transform
    // stood still. Attach then computes the bounds from the new shape and pose together.
    PlaceFromTransform(c);
    if (wasAttached) Attach(c);
}

// Compares each setting with the one last applied and writes only the differences, so it is cheap
// enough for each sync.
void PhysicsWorld::Impl::ApplyBodySettings(Collider& c, const Rigidbody& rb) {
    auto& in = *c.internal;
    auto& a = in.applied;
    btRigidBody& b = *in.body;
    if (rb.mass != a.mass) {
        // The record takes the requested mass, not the 1 that may replace it, so an unchanged mass
        // of 0 is not reported at each sync.
        a.mass = rb.mass;
        float mass = rb.mass;
        // Written as a negation so that a NaN mass is caught along with zero and negative ones.
        if (!(mass > 0)) {
            world.log.Write("Physics: Rigidbody on '" + c.name() + "' has mass " + std::to_string(rb.mass) +
                            "; simulating it with mass 1");
            mass = 1;
        }
        btVector3 inertia(0, 0, 0);
        in.shape->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
        b.updateInertiaTensor();
    }
    // A drag of 2 gives a damping of 1 - exp(-2), about 0.865; over a step of 0.02 s the velocity
    // is scaled by 0.135^0.02, about 0.96. Negative drag counts as 0.
    if (rb.drag != a.drag || rb.angularDrag != a.angularDrag) {
        a.drag = rb.drag;
        a.angularDrag = rb.angularDrag;
        // Bullet scales velocity by (1 - damping)^dt: this makes it exp(-drag * dt).
        b.setDamping(1 - std::exp(-std::max(rb.drag, 0.0f)), 1 - std::exp(-std::max(rb.angularDrag, 0.0f)));
    }
    const int useGravity = rb.useGravity ? 1 : 0;
    if (useGravity != a.useGravity) {
        a.useGravity = useGravity;
        if (useGravity) {
            b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(ToBt(gravity));
        } else {
            // Zero gravity alone would not last: Bullet gives a body the world's gravity when it
            // is added, unless this flag is set, and Attach may add it again at any change of kind
            // or shape.
            b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(btVector3(0, 0, 0));
        }
    }
    const int continuous = rb.continuousCollision ? 1 : 0;
    if (continuous != a.continuous) {
        a.continuous = continuous;
        // Bullet's own sweep is the fallback behind ours (EarliestImpact); a
        // half-size sphere keeps it from firing where ours already stopped.
        float r = 0.5f * InnerRadius(in.shapeKind, in.params);
        // A threshold of 0 switches Bullet's sweep off. With an inner radius of 0.5 the sweep
        // starts once a step moves the body more than 0.25.
        b.setCcdMotionThreshold(continuous ? r : 0);
        b.setCcdSweptSphereRadius(continuous ? r : 0);
    }
}

// ReadMovedTrees has to come first: it refreshes the seenVersion that the shape and pose checks
// below rely on.
void PhysicsWorld::Impl::SyncAll() {
    ReadMovedTrees();
    for (Collider* c : colliders) {
        auto& in = *c->internal;
        const uint64_t version = in.seenVersion;
        if (version != in.shapeVersion || !ShapeInputsHold(*c, in.shapeKind, in.shapeInputs)) {
            // Measured with the scale of the whole parent chain: only when it may have changed.
            ShapeParams p = MeasureShape(*c, in.shapeKind);
            // Plain movement also raises the version but measures to the same parameters, so the
            // body is not rebuilt for it.
            if (!(p == in.params)) RebuildShape(*c, p);
            in.shapeVersion = version;
            in.shapeInputs = ShapeInputsOf(*c, in.shapeKind);
        }
        const bool trigger = c->isTrigger && in.shapeKind != ShapeKind::Controller;
        if (trigger != in.trigger) {
            const bool wasAttached = in.inBullet;
            // The trigger state decides the collision group, hence the round trip out of Bullet.
            // The kind stays the same, so a dynamic body keeps its mass.
            Detach(*c);
            in.trigger = trigger;
            ApplyKindFlags(in);
            if (wasAttached) Attach(*c);
        }
        const PhysicMaterial& m = c->material;
        PhysicMaterial& given = in.appliedMaterial;
        if (m.bounciness != given.bounciness || m.friction != given.friction ||
            m.rollingFriction != given.rollingFriction) {
            in.body->setRestitution(m.bounciness);
            in.body->setFriction(m.friction);
            in.body->setRollingFriction(m.rollingFriction);
            given = m;
        }
        if (in.kind == BodyKind::Dynamic && in.rigidbody) ApplyBodySettings(*c, *in.rigidbody);
        // Poses written by WriteBackPoses carry their own version in poseVersion, so simulation
        // results are not sent back to Bullet as if game code had moved the object.
        if (version != in.poseVersion) PlaceFromTransform(*c, version);
    }
}

// The first call with a new frame number syncs everything; further calls in that frame only place
// colliders whose transform moved. A shape, material or Rigidbody setting changed in between waits
// for the next SyncAll, which still notices a changed scale because shapeVersion is left alone
// here.
void PhysicsWorld::Impl::SyncForMove(int frame) {
    if (frame != fullSyncFrame) {
        fullSyncFrame = frame;
        SyncAll();
        return;
    }
    ReadMovedTrees();
    for (Collider* c : moved) {
        auto& in = *c->internal;
        if (in.seenVersion != in.poseVersion) PlaceFromTransform(*c, in.seenVersion);
    }
}

void PhysicsWorld::Impl::FindTrees() {
    trees.clear();
    for (Collider* c : colliders) {
        const Transform* root = &c->transform().treeRoot();
        auto tree =
            std::find_if(trees.begin(), trees.end(), [&](const ColliderTree& t) { return t.root == root; });
        if (tree == trees.end()) {
            // The seen version starts at the largest value so that a new tree counts as moved, and
            // its members get their versions read on the next pass.
            trees.push_back({root, ~0ull, {}});
            tree = trees.end() - 1;
        }
        tree->members.push_back(c);
    }
    treesParenting = Transform::parentingVersion();
    treesStale = false;
}

// Checks one version per transform tree instead of one per collider: 200 colliders under 3 roots
// cost 3 comparisons while nothing moves. `moved` holds only what this call found, since the seen
// versions are updated as it goes.
void PhysicsWorld::Impl::ReadMovedTrees() {
    if (treesStale || treesParenting != Transform::parentingVersion()) FindTrees();
    moved.clear();
    // Members of a single tree are already in collider order, so sorting is needed only when
    // several trees are mixed.
    int movedTrees = 0;
    for (ColliderTree& tree : trees) {
        if (tree.root->treeVersion() == tree.seen) continue;
        tree.seen = tree.root->treeVersion();
        ++movedTrees;
        for (Collider* c : tree.members) {
            c->internal->seenVersion = c->transform().worldVersion();
            moved.push_back(c);
        }
    }
    // Placed in the colliders' order, as a sync of every collider would.
    if (movedTrees > 1)
        std::sort(moved.begin(), moved.end(), [](const Collider* a, const Collider* b) {
            return a->internal->order < b->internal->order;
        });
}

void PhysicsWorld::Impl::PlaceFromTransform(Collider& c) {
    PlaceFromTransform(c, c.transform().worldVersion());
}

void PhysicsWorld::Impl::PlaceFromTransform(Collider& c, uint64_t version) {
    auto& in = *c.internal;
    // Recorded even if the pose is then refused, so a bad position is logged once per change and
    // not at each sync.
    in.poseVersion = version;
    btTransform pose = PoseOf(c, in.params, in.shapeKind);
    if (!Finite(FromBt(pose.getOrigin()))) {
        world.log.Write("Physics: '" + c.name() +
                        "' is placed at a position that is not a number; keeping its last pose");
        return;
    }
    btRigidBody& b = *in.body;
    // Put back where it already is (a character standing still): its bounds
    // in the broadphase are already these.
    if (in.inBullet && SamePose(b.getWorldTransform(), pose) &&
        SamePose(b.getInterpolationWorldTransform(), pose))
        return;
    // Both transforms are set, so that Bullet does not read a velocity from the gap between the
    // old and new pose. The bounds follow at once, for queries made before the next step; a
    // detached body gets them in Attach.
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    if (in.inBullet) dynamics->updateSingleAabb(&b);
}

void PhysicsWorld::Impl::WriteBackPoses() {
    for (Collider* c : colliders) {
        auto& in = *c->internal;
        if (in.kind != BodyKind::Dynamic) continue;
        const btTransform& pose = in.body->getWorldTransform();
        Quaternion q = FromBt(pose.getRotation());
        Transform& t = c->transform();
        // Takes the shape's offset back out: with offset (0, 1, 0), no rotation and the body at
        // (3, 5, 0), the object goes to (3, 4, 0).
        t.SetPosition(FromBt(pose.getOrigin()) - q * in.params.offset);
        t.SetRotation(q);
        // Read after both writes, since each may raise the version; an earlier value would make
        // the next sync treat this as a move by game code.
        in.poseVersion = t.worldVersion();
        in.poseNow = t.position();
        in.poseStepped = true;
    }
}

// Shows simulated bodies between their last two steps: with x going from 2 to 4, a fraction of
// 0.25 draws at 2.5. Only the position is blended, not the rotation. EndDrawnPoses must follow
// before the next sync, or the drawn position would be taken for a move and placed into Bullet.
void PhysicsWorld::BeginDrawnPoses(float fraction) {
    const float a = std::clamp(fraction, 0.0f, 1.0f);
    for (Collider* c : impl_->colliders) {
        auto& in = *c->internal;
        Transform& t = c->transform();
        // A body that game code has moved since the step stays where it was put.
        if (in.kind != BodyKind::Dynamic || !in.poseStepped || t.worldVersion() != in.poseVersion) continue;
        in.poseDrawnBack = t.position();
        in.poseDrawn = true;
        t.SetPosition(in.posePrev + (in.poseNow - in.posePrev) * a);
    }
}

// Restores the position saved in poseDrawnBack, so a position set on such an object between the
// two calls is lost. Objects that BeginDrawnPoses skipped are left alone.
void PhysicsWorld::EndDrawnPoses() {
    for (Collider* c : impl_->colliders) {
        auto& in = *c->internal;
        if (!in.poseDrawn) continue;
        in.poseDrawn = false;
        Transform& t = c->transform();
        t.SetPosition(in.poseDrawnBack);
        in.poseVersion = t.worldVersion();  // the body is where the simulation left it
    }
}

}  // namespace engine
