#pragma once
// What a camera can see, as six planes, for leaving out what lies wholly
// outside its view before anything of it reaches the driver.
#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"

namespace engine {

// The axis-aligned box round `local` once placed by `model`.
Bounds WorldBounds(const Bounds& local, const Matrix4& model);

class Frustum {
public:
    // From a view-projection matrix (OpenGL clip space, -w <= x, y, z <= w).
    static Frustum FromViewProjection(const Matrix4& viewProj);
    // False only when the box lies wholly outside one of the planes: a box
    // that crosses a corner of the view outside it still counts as seen.
    bool MaySee(const Bounds& world) const;

private:
    struct Plane {
        Vector3 normal;  // pointing into the view
        float offset = 0;
    };
    Plane planes_[6];
};

}  // namespace engine
