#pragma once
// Bullet shapes and poses for the collider components.
#include <memory>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

// Shapes are never thinner than this.
constexpr float kMinShapeSize = 1e-3f;

ShapeKind ShapeKindOf(const Collider& c);
ShapeParams MeasureShape(const Collider& c, ShapeKind kind);
// The collider's own fields that MeasureShape reads (here: every sync reads
// them for every collider).
inline ShapeInputs ShapeInputsOf(const Collider& c, ShapeKind kind) {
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
// Radius of the sphere that fits inside the shape.
float InnerRadius(ShapeKind kind, const ShapeParams& p);
std::unique_ptr<btCollisionShape> MakeShape(ShapeKind kind, const ShapeParams& p);
// What is swept ahead of the collider: a sphere inside a simulated body, the
// capsule grown by the skin width for a controller (none for planes).
std::unique_ptr<btConvexShape> MakeSweepShape(ShapeKind kind, const ShapeParams& p);
// A measure below kMinShapeSize (the shape is made at that size).
bool TooSmall(ShapeKind kind, const ShapeParams& p);
// Where the Bullet object stands for the collider's Transform now.
btTransform PoseOf(const Collider& c, const ShapeParams& p, ShapeKind kind);

}  // namespace engine
