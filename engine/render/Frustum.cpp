#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Bounds WorldBounds(const Bounds& local, const Matrix4& model) {
    // Extents of the placed box: the absolute matrix rows times the local extents.
    const Vector3 e = local.extents;
    auto reach = [&](int row) {
        return std::fabs(model.at(row, 0)) * e.x + std::fabs(model.at(row, 1)) * e.y +
               std::fabs(model.at(row, 2)) * e.z;
    };
    return {model.MultiplyPoint3x4(local.center), {reach(0), reach(1), reach(2)}};
}

Frustum Frustum::FromViewProjection(const Matrix4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others.
    Frustum f;
    int i = 0;
    for (int row = 0; row < 3; ++row)
        for (float sign : {1.0f, -1.0f}) {
            Plane& p = f.planes_[i++];
            p.normal = {m.at(3, 0) + sign * m.at(row, 0), m.at(3, 1) + sign * m.at(row, 1),
                        m.at(3, 2) + sign * m.at(row, 2)};
            p.offset = m.at(3, 3) + sign * m.at(row, 3);
        }
    return f;
}

bool Frustum::MaySee(const Bounds& b) const {
    for (const Plane& p : planes_) {
        const float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                            std::fabs(p.normal.z) * b.extents.z;
        if (Dot(p.normal, b.center) + p.offset + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
