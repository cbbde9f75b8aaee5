// Ray casts against the switched-on colliders of chosen layers.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// An endless ray is cut here; far beyond any scene.
constexpr float kMaxRayLength = 1e5f;

class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}

    // Replaces the base class's group test instead of adding to it, so the broadphase groups don't
    // matter to a ray; layer, trigger flag and being switched on decide. Bullet asks this before
    // the exact shape test, so a refused collider can't hide one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* col = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!col || !col->internal->world) return false;
        if (col->internal->trigger && !triggers_) return false;
        const int layer = col->gameObject().layer;
        // The range check comes first because shifting a 32-bit mask by 32 or more, or by a
        // negative count, is undefined. A mask of 5 lets through layers 0 and 2.
        return layer >= 0 && layer < 32 && ((mask_ >> layer) & 1u);
    }

private:
    uint32_t mask_;
    bool triggers_;
};

}  // namespace

bool PhysicsWorld::Impl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                                 uint32_t layerMask, bool hitTriggers) {
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused too.
    if (dir == Vector3{} || !(maxDistance > 0)) return false;
    SyncAll();  // see what game code moved this frame
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    LayerRayCallback ray(from, to, layerMask, hitTriggers);
    dynamics->rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    hit.collider = ColliderOf(ray.m_collisionObject);
    hit.point = FromBt(ray.m_hitPointWorld);
    hit.normal = FromBt(ray.m_hitNormalWorld).normalized();
    // The fraction is of the cut length, not of maxDistance: an endless ray that hits at 0.001
    // reports 100.
    hit.distance = ray.m_closestHitFraction * length;
    return true;
}

}  // namespace engine
