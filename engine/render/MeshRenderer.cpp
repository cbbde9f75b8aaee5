#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Matrix4.h"

namespace engine {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m, int index) {
    if (index < 0) return;
    if (materials.size() <= static_cast<size_t>(index)) materials.resize(index + 1);
    materials[index] = std::move(m);
    if (unique_.size() > static_cast<size_t>(index)) unique_[index] = false;
}

Material& MeshRenderer::UniqueMaterial(int index) {
    if (index < 0) index = 0;
    if (materials.size() <= static_cast<size_t>(index)) materials.resize(index + 1);
    if (unique_.size() < materials.size()) unique_.resize(materials.size(), false);
    if (!unique_[index]) {
        materials[index] = materials[index] ? materials[index]->Clone() : Material::Create();
        unique_[index] = true;
    }
    return *materials[index];
}

Material* MeshRenderer::MaterialFor(int subMesh) const {
    if (materials.empty()) return nullptr;
    size_t i = std::min(static_cast<size_t>(subMesh), materials.size() - 1);
    return materials[i].get();
}

Bounds MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    if (!mesh) return {t.position(), {}};
    const Bounds& b = mesh->bounds();
    Matrix4 m = Matrix4::TRS(t.position(), t.rotation(), t.lossyScale());
    Vector3 c = m.MultiplyPoint3x4(b.center);
    // Extents of the rotated box: sum of the absolute matrix rows times the local extents.
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
        float s = std::fabs(m.at(row, 0)) * b.extents.x + std::fabs(m.at(row, 1)) * b.extents.y +
                  std::fabs(m.at(row, 2)) * b.extents.z;
        (row == 0 ? e.x : row == 1 ? e.y : e.z) = s;
    }
    return {c, e};
}

}  // namespace engine
