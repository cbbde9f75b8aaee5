// The physics world: the fixed step, ignored pairs and contact delivery.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// A step is cut where a fast body meets something, at most this many times.
constexpr int kMaxSubsteps = 4;

btScalar CombinedBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return btMax(a->getRestitution(), b->getRestitution());
}
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar CombinedRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRollingFriction() + b->getRollingFriction()) * btScalar(0.5);
}

std::pair<Collider*, Collider*> Ordered(Collider* a, Collider* b) {
    return a->internal->order < b->internal->order ? std::pair{a, b} : std::pair{b, a};
}

template <class Fn>
void ForEachComponent(Collider* self, Fn fn) {
    Ref<GameObject> obj = &self->gameObject();
    // By index: a callback may add components; a scene load may free the object.
    for (size_t i = 0; obj && i < obj->components().size(); ++i) {
        Component* c = obj->components()[i].get();
        if (c->isActiveAndEnabled()) fn(*c);
    }
}

}  // namespace

PhysicsWorld::Impl::Impl(World& w) : world(w) {
    // Bullet's default pools hold 4 096 contact manifolds and as many pair
    // algorithms, 4.4 MB written through at start; a stadium's few moving
    // bodies meet far fewer pairs, and past a pool Bullet allocates as it goes.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    config = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         config.get());
    dynamics->setGravity(ToBt(gravity));
    // Overlaps are pushed apart without adding velocity, however shallow:
    // otherwise a ball stopped just inside a wall by a short substep would
    // leave it faster than it came.
    dynamics->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Static colliders get their bounds refreshed when they move, not every step.
    dynamics->setForceUpdateAllAabbs(false);
    // Bullet's material mixing is process-wide; these stateless rules are ours.
    gCalculateCombinedRestitutionCallback = &CombinedBounciness;
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRollingFrictionCallback = &CombinedRollingFriction;
}

PhysicsWorld::Impl::~Impl() {
    for (Collider* c : colliders) {
        Detach(*c);
        c->internal->world = nullptr;
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    if (!(dt > 0)) return;
    SyncAll();
    for (Collider* c : colliders)
        if (c->internal->kind == BodyKind::Dynamic) c->internal->posePrev = c->transform().position();
    for (Collider* c : colliders) {
        auto& in = *c->internal;
        if (in.kind != BodyKind::Dynamic || !in.rigidbody) continue;
        Vector3& force = in.rigidbody->internal->pendingForce;
        if (force == Vector3{}) continue;
        in.body->setLinearVelocity(in.body->getLinearVelocity() + ToBt(force) * (in.body->getInvMass() * dt));
        force = {};
    }

    contacts.BeginStep();
    float remaining = dt;
    for (int i = 0; i < kMaxSubsteps && remaining > 0; ++i) {
        const float fraction = i + 1 < kMaxSubsteps ? EarliestImpact(remaining) : 1.0f;
        const float sub = fraction < 1 ? remaining * fraction : remaining;
        for (Collider* c : colliders) {
            auto& in = *c->internal;
            if (in.kind == BodyKind::Dynamic) {
                in.preStepVelocity = FromBt(in.body->getLinearVelocity());
            } else if (in.kind != BodyKind::Static) {
                // Bullet derives a kinematic body's velocity from where it was
                // to where it is; state the velocity we mean instead.
                btTransform before = in.body->getWorldTransform();
                before.setOrigin(before.getOrigin() - ToBt(ContactVelocity(*c)) * sub);
                in.body->setInterpolationWorldTransform(before);
            }
        }
        dynamics->stepSimulation(sub, 0, sub);
        contacts.ScanSubstep(*dispatcher, *this);
        remaining = fraction < 1 ? remaining - sub : 0;
    }
    WriteBackPoses();
    contacts.EndStep(events);
    DeliverEvents();
}

Vector3 PhysicsWorld::Impl::ContactVelocity(const Collider& c) const {
    const auto& in = *c.internal;
    switch (in.kind) {
        case BodyKind::Dynamic:
            return in.preStepVelocity;
        case BodyKind::Controller:
            // A controller that was not moved last frame stands still, whatever its last Move was.
            return in.lastMoveFrame >= world.time.frameCount - 1
                       ? static_cast<const CharacterController&>(c).velocity()
                       : Vector3{};
        default:
            return {};
    }
}

void PhysicsWorld::Impl::DeliverEvents() {
    for (const ContactRecord& e : events) {
        if (!e.a || !e.b) continue;
        if (e.trigger) {
            ForEachComponent(e.a.get(), [&](Component& comp) {
                if (e.b) comp.OnTriggerEnter(e.b.get());
            });
            if (!e.a || !e.b) continue;
            ForEachComponent(e.b.get(), [&](Component& comp) {
                if (e.a) comp.OnTriggerEnter(e.a.get());
            });
            continue;
        }
        Collision hit;
        hit.point = e.point;
        hit.gameObject = &e.b->gameObject();
        hit.collider = e.b.get();
        hit.relativeVelocity = e.relativeVelocity;
        hit.normal = e.normalOnA;
        ForEachComponent(e.a.get(), [&](Component& comp) { comp.OnCollisionEnter(hit); });
        if (!e.a || !e.b) continue;
        hit.gameObject = &e.a->gameObject();
        hit.collider = e.a.get();
        hit.relativeVelocity = -e.relativeVelocity;
        hit.normal = -e.normalOnA;
        ForEachComponent(e.b.get(), [&](Component& comp) { comp.OnCollisionEnter(hit); });
    }
    events.clear();
}

void PhysicsWorld::Impl::ForgetIgnores(Collider& c) {
    for (auto it = ignores.begin(); it != ignores.end();) {
        if (it->first != &c && it->second != &c) {
            ++it;
            continue;
        }
        btRigidBody* a = it->first->internal->body.get();
        btRigidBody* b = it->second->internal->body.get();
        a->setIgnoreCollisionCheck(b, false);
        b->setIgnoreCollisionCheck(a, false);
        it = ignores.erase(it);
    }
}

// ------------------------------------------------------------ PhysicsWorld

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->gravity = g;
    impl_->dynamics->setGravity(ToBt(g));  // every simulated body that uses gravity
}

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    Impl& w = *impl_;
    if (a->internal->world != &w || b->internal->world != &w) {
        if (ignore)
            w.world.log.Write("Physics: cannot ignore contacts of '" + a->name() + "' and '" + b->name() +
                              "': a collider is switched off");
        return;
    }
    auto pair = Ordered(a, b);
    auto it = std::find(w.ignores.begin(), w.ignores.end(), pair);
    if ((it != w.ignores.end()) == ignore) return;
    btRigidBody* ba = a->internal->body.get();
    btRigidBody* bb = b->internal->body.get();
    ba->setIgnoreCollisionCheck(bb, ignore);
    bb->setIgnoreCollisionCheck(ba, ignore);
    btBroadphaseProxy* pa = ba->getBroadphaseHandle();
    btBroadphaseProxy* pb = bb->getBroadphaseHandle();
    btOverlappingPairCache* pairs = w.broadphase->getOverlappingPairCache();
    if (ignore) {
        w.ignores.push_back(pair);
        // Drop the pair's contact points now, or they would still push this step.
        if (pa && pb) pairs->removeOverlappingPair(pa, pb, w.dispatcher.get());
        w.contacts.ForgetPair(ContactTracker::Key(pair.first->internal->order, pair.second->internal->order));
    } else {
        w.ignores.erase(it);
        // The broadphase only pairs proxies anew when they move: pair them now.
        if (pa && pb && TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax))
            pairs->addOverlappingPair(pa, pb);
    }
}

bool PhysicsWorld::IsIgnoring(const Collider* a, const Collider* b) const {
    for (const auto& [x, y] : impl_->ignores)
        if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask, bool hitTriggers) const {
    return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace engine
