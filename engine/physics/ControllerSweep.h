#pragma once
// One sweep of a character controller's capsule (grown by the skin width):
// what it can bump into (static colliders and other controllers, not
// triggers, not Rigidbody bodies) and the nearest hit. The common cases of
// walking, coming straight down onto the flat top of a box and meeting
// another upright capsule, are answered exactly here, without Bullet's convex
// cast, which is most of the cost of moving characters about.
// Only engine/physics sources include this.
#include <vector>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

struct SweptCapsule {
    btVector3 from;            // centre at the start
    btVector3 motion;          // the whole displacement of this sweep
    btScalar radius = 0;       // skin included
    btScalar halfSegment = 0;  // centre to the centre of either cap
    btScalar skin = 0;
};

class ControllerSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ControllerSweep(const btCollisionObject* self, const SweptCapsule& capsule);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;

    // The nearest hit of the cast and of the exact cases; false when nothing was met.
    bool Nearest(btScalar& fraction, btVector3& normal) const;

private:
    bool DownOntoBoxTop(const btCollisionObject& other) const;
    bool AgainstUprightCapsule(const btCollisionObject& other) const;
    void Record(btScalar fraction, const btVector3& normal) const;

    const btCollisionObject* self_;
    SweptCapsule capsule_;
    bool level_, straightDown_;
    btScalar castFraction_ = 1;
    mutable bool exactHit_ = false;
    mutable btScalar exactFraction_ = 1;
    mutable btVector3 exactNormal_{0, 1, 0};
};

// What the sweeps of one controller move may meet: the collision objects
// whose bounds meet a box round the move's start, grown by how far the move
// can take the capsule's centre, found once down the broadphase's two trees.
// Each sweep then takes those whose bounds meet its own. The results are those
// of btCollisionWorld::convexSweepTest, but for which of two objects met at
// the very same fraction (a character pressed between two others) counts:
// here the one made first. Nothing may move in the world between the sweeps.
class MoveNeighbours {
public:
    // `extent` is the capsule's bounds from its centre (its upper corner);
    // `found` is storage kept between moves.
    MoveNeighbours(const btCollisionWorld& world, const btCapsuleShape& shape, const btVector3& extent,
                   const btVector3& centre, btScalar reach, std::vector<btCollisionObject*>& found);
    // Sweeps the capsule (upright, no turn) from `from` to `to`.
    void Sweep(const btVector3& from, const btVector3& to, ControllerSweep& sweep);

private:
    void Find(const btVector3& lo, const btVector3& hi);

    const btCollisionWorld& world_;
    const btCapsuleShape& shape_;
    btVector3 extent_;  // of the capsule's bounds from its centre
    btVector3 lo_, hi_;
    std::vector<btCollisionObject*>& found_;  // by the order they were made
};

}  // namespace engine
