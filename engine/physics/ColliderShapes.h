#pragma once
// Bullet shapes and poses for the collider components.
#include <memory>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

// Shapes are never thinner than this.
constexpr float kMinShapeSize = 1e-3f;

ShapeKind ShapeKindOf(const Collider& c);
ShapeParams MeasureShape(const Collider& c, ShapeKind kind);
// The collider's own fields that MeasureShape reads.
ShapeInputs ShapeInputsOf(const Collider& c, ShapeKind kind);
// Whether they are still `was` (the same as ShapeInputsOf(c, kind) == was,
// compared in place: every sync asks it of every collider).
inline bool ShapeInputsHold(const Collider& c, ShapeKind kind, const ShapeInputs& was) {
    switch (kind) {
        case ShapeKind::Box: {
            auto& b = static_cast<const BoxCollider&>(c);
            return b.center == was.center && b.size == was.size;
        }
        case ShapeKind::Sphere: {
            auto& b = static_cast<const SphereCollider&>(c);
            return b.center == was.center && b.radius == was.radius;
        }
        case ShapeKind::Capsule: {
            auto& b = static_cast<const CapsuleCollider&>(c);
            return b.center == was.center && b.radius == was.radius && b.height == was.height;
        }
        case ShapeKind::Controller: {
            auto& b = static_cast<const CharacterController&>(c);
            return b.center == was.center && b.radius == was.radius && b.height == was.height &&
                   b.skinWidth == was.skin;
        }
        case ShapeKind::Plane:
            break;
    }
    return true;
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
