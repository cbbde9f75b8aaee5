// Collide-and-slide for character controllers: sweep the capsule (grown by
// the skin width) along the wanted displacement, stop at the first static
// collider or other controller, and go on along the surface met. The
// sideways and the vertical part of a move are swept one after the other.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ControllerSweep.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

constexpr int kMaxSlides = 5;
constexpr float kMinMove = 1e-5f;
// A normal pointing down by more than this is a ceiling.
constexpr float kCeilingNormalY = -0.01f;

CollisionFlags Classify(const btVector3& normal, float walkableNormalY) {
    if (normal.y() >= walkableNormalY) return CollisionFlags::Below;
    if (normal.y() <= kCeilingNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

enum class Pass { Sideways, Vertical };

// Sweeps the capsule centre from `pos` along `remaining`, sliding along what it
// meets; returns where it ends.
btVector3 Slide(MoveNeighbours& near, const Collider::Internal& in, btVector3 pos, btVector3 remaining,
                Pass pass, float walkableNormalY, CollisionFlags& flags) {
    btVector3 lastPlane(0, 0, 0);
    for (int i = 0; i < kMaxSlides && remaining.length2() > kMinMove * kMinMove; ++i) {
        SweptCapsule capsule;
        capsule.from = pos;
        capsule.motion = remaining;
        capsule.radius = in.params.radius + in.params.skin;
        capsule.halfSegment = std::max(btScalar(0.5) * in.params.height - in.params.radius, btScalar(0));
        capsule.skin = in.params.skin;
        ControllerSweep sweep(in.body.get(), capsule);
        near.Sweep(pos, pos + remaining, sweep);
        btScalar f = 1;
        btVector3 n;
        if (!sweep.Nearest(f, n)) return pos + remaining;
        pos += remaining * f;
        remaining *= btScalar(1) - f;
        if (n.length2() < 1e-12f) break;
        n.normalize();
        const CollisionFlags hit = Classify(n, walkableNormalY);
        flags = flags | hit;
        // Coming down on walkable ground ends the move: no sliding down slopes.
        if (pass == Pass::Vertical && hit == CollisionFlags::Below) break;
        // Walking into a surface too steep to climb: slide along it as along a wall.
        btVector3 plane = n;
        if (pass == Pass::Sideways && hit == CollisionFlags::Sides && n.y() > 0) {
            btVector3 flat(n.x(), 0, n.z());
            if (flat.length2() > 1e-12f) plane = flat.normalized();
        }
        remaining -= plane * remaining.dot(plane);
        // Wedged between two surfaces: run along the crease or stop.
        if (lastPlane.length2() > 0 && remaining.dot(lastPlane) < 0) {
            btVector3 crease = lastPlane.cross(plane);
            if (crease.length2() > 1e-8f) {
                crease.normalize();
                remaining = crease * remaining.dot(crease);
            } else {
                remaining.setZero();
            }
        }
        lastPlane = plane;
    }
    return pos;
}

}  // namespace

CollisionFlags CharacterController::Move(Vector3 displacement) {
    Collider::Internal& in = *internal;
    PhysicsWorld::Impl* physics = in.world;
    if (!physics) {  // switched off: stays put
        flags_ = CollisionFlags::None;
        velocity_ = {};
        return flags_;
    }
    if (!Finite(displacement)) {
        world().log.Write("Physics: CharacterController on '" + name() +
                          "' asked to move by a displacement that is not a number; not moved");
        displacement = {};
    }
    physics->SyncForMove(world().time.frameCount);  // where everything else is now
    const btVector3 centre = in.body->getWorldTransform().getOrigin();
    CollisionFlags flags = CollisionFlags::None;
    const float walkableNormalY = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    // Across first, then up or down, so that the downward push that keeps a
    // character grounded never drags it down a slope it is walking up.
    const btVector3 across(displacement.x, 0, displacement.z), upOrDown(0, displacement.y, 0);
    // Each slide goes no further than what was left of its pass, so the whole
    // move stays within the two passes' lengths of where it starts.
    const btScalar reach = across.length() + std::fabs(displacement.y);
    MoveNeighbours near(*physics->dynamics, static_cast<const btCapsuleShape&>(*in.sweepShape),
                        in.sweepExtent, centre, reach * btScalar(1.001) + btScalar(1e-4),
                        physics->moveNeighbours);
    btVector3 end = Slide(near, in, centre, across, Pass::Sideways, walkableNormalY, flags);
    end = Slide(near, in, end, upOrDown, Pass::Vertical, walkableNormalY, flags);

    Transform& t = transform();
    const Vector3 start = t.position();
    t.SetPosition(start + FromBt(end - centre));
    physics->PlaceFromTransform(*this);  // other controllers see it at once
    const float dt = world().time.deltaTime;
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vector3{};
    flags_ = flags;
    in.lastMoveFrame = world().time.frameCount;
    return flags;
}

Bounds CharacterController::bounds() const {
    const Vector3 s = transform().lossyScale();
    const float across = std::max(std::fabs(s.x), std::fabs(s.z));
    return {transform().position() + Scale(center, s),
            {radius * across, height * 0.5f * std::fabs(s.y), radius * across}};
}

}  // namespace engine
