#include "engine/physics/ControllerSweep.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr btScalar kUpright = 1 - 1e-5f;  // the y of an axis counted as vertical
constexpr btScalar kTouch = 1e-3f;        // closer than a touch by this much is an overlap

bool IsUpright(const btTransform& pose) { return pose.getBasis().getColumn(1).y() >= kUpright; }

}  // namespace

ControllerSweep::ControllerSweep(const btCollisionObject* self, const SweptCapsule& capsule)
    : ClosestConvexResultCallback(capsule.from, capsule.from + capsule.motion),
      self_(self),
      capsule_(capsule),
      level_(capsule.motion.y() == 0),
      straightDown_(capsule.motion.x() == 0 && capsule.motion.z() == 0 && capsule.motion.y() < 0) {}

bool ControllerSweep::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == self_) return false;
    const Collider* col = ColliderOf(other);
    if (!col || !col->internal->world || col->internal->trigger) return false;
    const BodyKind kind = col->internal->kind;
    if (kind != BodyKind::Static && kind != BodyKind::Controller) return false;
    if (!(self_->checkCollideWith(other) && other->checkCollideWith(self_))) return false;
    if (kind == BodyKind::Static) {
        // A level move passes over what rises less than the skin width above
        // the feet: the ground a controller stands on (its feet on the
        // ground's top, the skin in it) cannot stop it.
        const btScalar feet = capsule_.from.y() - capsule_.halfSegment - (capsule_.radius - capsule_.skin);
        if (level_ && proxy->m_aabbMax.y() <= feet + capsule_.skin) return false;
        if (straightDown_ && DownOntoBoxTop(*other)) return false;
    } else if (AgainstUprightCapsule(*other)) {
        return false;
    }
    return true;
}

btScalar ControllerSweep::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    castFraction_ = r.m_hitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
}

void ControllerSweep::Record(btScalar fraction, const btVector3& normal) const {
    if (exactHit_ && fraction >= exactFraction_) return;
    exactHit_ = true;
    exactFraction_ = fraction;
    exactNormal_ = normal;
}

bool ControllerSweep::Nearest(btScalar& fraction, btVector3& normal) const {
    const bool cast = m_hitCollisionObject != nullptr;
    if (exactHit_ && (!cast || exactFraction_ <= castFraction_)) {
        fraction = exactFraction_;
        normal = exactNormal_;
        return true;
    }
    if (!cast) return false;
    fraction = castFraction_;
    normal = m_hitNormalWorld;
    return true;
}

// Straight down onto a box whose top is level, with the lower cap's lowest
// point over the inside of that top: the top meets that point first.
bool ControllerSweep::DownOntoBoxTop(const btCollisionObject& other) const {
    if (other.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btTransform& pose = other.getWorldTransform();
    if (!IsUpright(pose)) return false;
    const btVector3 half =
        static_cast<const btBoxShape*>(other.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 cap = pose.invXform(capsule_.from - btVector3(0, capsule_.halfSegment, 0));
    if (cap.y() < half.y() || std::fabs(cap.x()) > half.x() || std::fabs(cap.z()) > half.z()) return false;
    const btScalar way = -capsule_.motion.y();
    const btScalar gap = std::max(cap.y() - half.y() - capsule_.radius, btScalar(0));
    if (gap > way) return true;  // out of reach in this move
    Record(way > 0 ? gap / way : 0, pose.getBasis().getColumn(1));
    return true;
}

// Two upright capsules side by side: their distance is the horizontal distance
// of their axes less the radii, whenever their segments share a height.
bool ControllerSweep::AgainstUprightCapsule(const btCollisionObject& other) const {
    if (other.getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto* shape = static_cast<const btCapsuleShape*>(other.getCollisionShape());
    if (shape->getUpAxis() != 1) return false;
    const btTransform& pose = other.getWorldTransform();
    if (!IsUpright(pose)) return false;
    const btVector3 c = pose.getOrigin();
    const btScalar reach = capsule_.radius + shape->getRadius();
    const btScalar dx = capsule_.from.x() - c.x(), dz = capsule_.from.z() - c.z();
    const btScalar apart2 = dx * dx + dz * dz;
    if (straightDown_) return true;  // moving along parallel axes never closes the gap
    if (!level_) return false;
    const btScalar otherHalf = shape->getHalfHeight();
    if (std::max(capsule_.from.y() - capsule_.halfSegment, c.y() - otherHalf) >
        std::min(capsule_.from.y() + capsule_.halfSegment, c.y() + otherHalf))
        return false;  // one above the other: caps meet, not sides
    const btScalar mx = capsule_.motion.x(), mz = capsule_.motion.z();
    // Already inside the other (deeper than a touch; something set one of them
    // down there): a move that takes the axes apart or keeps their distance
    // passes, one that brings them nearer stops where it starts and slides.
    // Two on the very same spot may go any way. Left to the convex cast, two
    // such capsules stopped every move of each other's for good.
    const btScalar overlapped = std::max(reach - kTouch, btScalar(0));
    if (apart2 < overlapped * overlapped) {
        if (dx * mx + dz * mz < 0) Record(0, btVector3(dx, 0, dz).normalized());
        return true;
    }
    // Two characters pressing each other rest exactly in touch, which is answered here.
    // First t in [0, 1] with |d + t m| = reach, in the horizontal plane.
    const btScalar a = mx * mx + mz * mz;
    const btScalar b = 2 * (dx * mx + dz * mz);
    const btScalar k = apart2 - reach * reach;
    const btScalar disc = b * b - 4 * a * k;
    if (a <= 0 || b >= 0 || disc < 0) return true;  // not closing in (or sliding along), or passing wide
    const btScalar t = (-b - std::sqrt(disc)) / (2 * a);
    if (t > 1) return true;
    btVector3 n(dx + t * mx, 0, dz + t * mz);
    Record(std::max(t, btScalar(0)), n.normalized());
    return true;
}

namespace {

// Every object whose bounds meet the box, down one of the broadphase's trees.
// Bullet's own tree query allocates its stack on every call.
template <class Found>
void Collect(const btDbvtNode* node, const btDbvtVolume& box, const btVector3& lo, const btVector3& hi,
             Found& found) {
    if (!node || !Intersect(node->volume, box)) return;
    if (node->isinternal()) {
        Collect(node->childs[0], box, lo, hi, found);
        Collect(node->childs[1], box, lo, hi, found);
        return;
    }
    // A leaf's volume may be larger than its object's bounds: test those.
    const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
    if (TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax))
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
}

bool Inside(const btVector3& lo, const btVector3& hi, const btVector3& outerLo, const btVector3& outerHi) {
    return lo.x() >= outerLo.x() && lo.y() >= outerLo.y() && lo.z() >= outerLo.z() && hi.x() <= outerHi.x() &&
           hi.y() <= outerHi.y() && hi.z() <= outerHi.z();
}

}  // namespace

MoveNeighbours::MoveNeighbours(const btCollisionWorld& world, const btCapsuleShape& shape,
                               const btVector3& extent, const btVector3& centre, btScalar reach,
                               std::vector<btCollisionObject*>& found)
    : world_(world), shape_(shape), extent_(extent), found_(found) {
    const btVector3 grow(reach, reach, reach);
    lo_ = centre - extent_ - grow;
    hi_ = centre + extent_ + grow;
    Find(lo_, hi_);
}

void MoveNeighbours::Find(const btVector3& lo, const btVector3& hi) {
    found_.clear();
    // The world is always made with the tree broadphase (PhysicsWorld).
    const auto& tree = static_cast<const btDbvtBroadphase&>(*world_.getBroadphase());
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    Collect(tree.m_sets[0].m_root, box, lo, hi, found_);  // objects that have moved
    Collect(tree.m_sets[1].m_root, box, lo, hi, found_);  // objects that have not
    // In the order the objects were made, so that of two met at the same
    // fraction the first made counts, whatever the shape of the tree.
    std::sort(found_.begin(), found_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
}

void MoveNeighbours::Sweep(const btVector3& from, const btVector3& to, ControllerSweep& sweep) {
    // The capsule's bounds at both ends (upright, so its extent is the same anywhere).
    btVector3 lo = from - extent_, hi = from + extent_;
    lo.setMin(to - extent_);
    hi.setMax(to + extent_);
    if (!Inside(lo, hi, lo_, hi_)) {  // beyond the move's reach (rounding): look again
        lo_ = lo;
        hi_ = hi;
        Find(lo_, hi_);
    }
    for (btCollisionObject* other : found_) {
        if (sweep.m_closestHitFraction == btScalar(0)) return;  // nothing can come nearer
        const btBroadphaseProxy* proxy = other->getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        if (!sweep.needsCollision(other->getBroadphaseHandle())) continue;
        const btTransform start(btMatrix3x3::getIdentity(), from), end(btMatrix3x3::getIdentity(), to);
        btCollisionWorld::objectQuerySingle(&shape_, start, end, other, other->getCollisionShape(),
                                            other->getWorldTransform(), sweep, 0);
    }
}

}  // namespace engine
