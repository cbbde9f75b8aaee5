/*
 * Turns a collider component and its Transform into what Bullet works with: a collision shape, a
 * second shape for sweeping and a pose. The kind is settled first, because the functions that read
 * the collider's own fields choose their static_cast by it. MeasureShape then folds the
 * Transform's scale into a ShapeParams, and the shape makers and PoseOf work from those scaled
 * measures without reading the scale again. No state is kept here, so new measures reach Bullet
 * only when a caller builds the shape anew.
 */
#include "engine/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Upper limit only: a box with half extents 1, 1 and 0.02 gets a margin of 0.5 * 0.02 = 0.01 in
// MakeShape.
constexpr float kBoxMargin = 0.04f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// Whatever matches no cast counts as a Box and is later cast to BoxCollider unchecked, so a new
// collider type needs its own line here.
ShapeKind ShapeKindOf(const Collider& c) {
    if (dynamic_cast<const CharacterController*>(&c)) return ShapeKind::Controller;
    if (dynamic_cast<const SphereCollider*>(&c)) return ShapeKind::Sphere;
    if (dynamic_cast<const CapsuleCollider*>(&c)) return ShapeKind::Capsule;
    if (dynamic_cast<const PlaneCollider*>(&c)) return ShapeKind::Plane;
    return ShapeKind::Box;
}

ShapeParams MeasureShape(const Collider& c, ShapeKind kind) {
    const Vector3 s = Abs(c.transform().lossyScale());
    const float across = std::max(s.x, s.z);
    ShapeParams p;
    switch (kind) {
        case ShapeKind::Box: {
            auto& b = static_cast<const BoxCollider&>(c);
            p.halfExtents = Abs(Scale(b.size, s)) * 0.5f;
            p.offset = Scale(b.center, s);
            break;
        }
        case ShapeKind::Sphere: {
            auto& b = static_cast<const SphereCollider&>(c);
            // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at
            // scale (1, 2, 3) becomes 1.5.
            p.radius = b.radius * std::max(across, s.y);
            p.offset = Scale(b.center, s);
            break;
        }
        case ShapeKind::Capsule: {
            auto& b = static_cast<const CapsuleCollider&>(c);
            // The wider horizontal scale sets the radius and y alone the height: radius 0.5 and
            // height 2 at scale (2, 3, 1) become 1 and 6.
            p.radius = b.radius * across;
            p.height = b.height * s.y;
            p.offset = Scale(b.center, s);
            break;
        }
        case ShapeKind::Controller: {
            auto& b = static_cast<const CharacterController&>(c);
            p.radius = b.radius * across;
            p.height = b.height * s.y;
            // The skin is a world distance, not scaled with the Transform; a negative one counts
            // as none.
            p.skin = std::max(b.skinWidth, 0.0f);
            p.offset = Scale(b.center, s);
            break;
        }
        case ShapeKind::Plane:
            break;
    }
    return p;
}

// Copies the fields raw, before scale or clamping. A field newly read by MeasureShape must be
// added here and in ShapeInputsHold, or a change to it goes unnoticed.
ShapeInputs ShapeInputsOf(const Collider& c, ShapeKind kind) {
    ShapeInputs in;
    switch (kind) {
        case ShapeKind::Box: {
            auto& b = static_cast<const BoxCollider&>(c);
            in.center = b.center;
            in.size = b.size;
            break;
        }
        case ShapeKind::Sphere: {
            auto& b = static_cast<const SphereCollider&>(c);
            in.center = b.center;
            in.radius = b.radius;
            break;
        }
        case ShapeKind::Capsule: {
            auto& b = static_cast<const CapsuleCollider&>(c);
            in.center = b.center;
            in.radius = b.radius;
            in.height = b.height;
            break;
        }
        case ShapeKind::Controller: {
            auto& b = static_cast<const CharacterController&>(c);
            in.center = b.center;
            in.radius = b.radius;
            in.height = b.height;
            in.skin = b.skinWidth;
            break;
        }
        case ShapeKind::Plane:
            break;
    }
    return in;
}

float InnerRadius(ShapeKind kind, const ShapeParams& p) {
    if (kind == ShapeKind::Box) return std::min({p.halfExtents.x, p.halfExtents.y, p.halfExtents.z});
    // Enough for a capsule too, since MakeShape never makes one shorter than its two caps.
    return p.radius;
}

std::unique_ptr<btCollisionShape> MakeShape(ShapeKind kind, const ShapeParams& p) {
    switch (kind) {
        case ShapeKind::Box: {
            Vector3 h{std::max(p.halfExtents.x, kMinShapeSize), std::max(p.halfExtents.y, kMinShapeSize),
                      std::max(p.halfExtents.z, kMinShapeSize)};
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Bullet keeps the margin inside the box: thin walls need a thin one.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(p.radius, kMinShapeSize));
        case ShapeKind::Capsule:
        case ShapeKind::Controller: {
            float r = std::max(p.radius, kMinShapeSize);
            // Bullet wants the length between the cap centres: height 2 with radius 0.5 gives 1. A
            // height below the diameter gives 0, a plain sphere.
            return std::make_unique<btCapsuleShape>(r, std::max(p.height - 2 * r, 0.0f));
        }
        case ShapeKind::Plane:
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    return nullptr;
}

std::unique_ptr<btConvexShape> MakeSweepShape(ShapeKind kind, const ShapeParams& p) {
    if (kind == ShapeKind::Plane) return nullptr;
    if (kind == ShapeKind::Controller) {
        float r = std::max(p.radius, kMinShapeSize);
        // Growing the radius alone adds the skin at the ends as well as the sides.
        return std::make_unique<btCapsuleShape>(r + p.skin, std::max(p.height - 2 * r, 0.0f));
    }
    float inner = std::max(InnerRadius(kind, p), kMinShapeSize);
    // The inset keeps the sphere clear of surfaces the body already touches; the floor of half the
    // inner radius keeps a tiny body's sphere from vanishing.
    return std::make_unique<btSphereShape>(std::max(inner - kSweepInset, 0.5f * inner));
}

bool TooSmall(ShapeKind kind, const ShapeParams& p) {
    switch (kind) {
        case ShapeKind::Box:
            return std::min({p.halfExtents.x, p.halfExtents.y, p.halfExtents.z}) < kMinShapeSize;
        case ShapeKind::Plane:
            return false;
        default:
            // Height is not tested, as MakeShape copes with any.
            return p.radius < kMinShapeSize;
    }
}

btTransform PoseOf(const Collider& c, const ShapeParams& p, ShapeKind kind) {
    const Transform& t = c.transform();
    if (kind == ShapeKind::Controller)  // always upright
        return btTransform(btMatrix3x3::getIdentity(), ToBt(t.position() + p.offset));
    // The offset is already scaled, so it is only turned: (0, 1, 0) under a half turn about x
    // becomes (0, -1, 0).
    Quaternion q = t.rotation();
    return btTransform(ToBt(q), ToBt(t.position() + q * p.offset));
}

}  // namespace engine
