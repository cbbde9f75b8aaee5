/*
 * Manages the material slots of a renderer and places its mesh bounds in the world. SetMaterial
 * and UniqueMaterial grow the slots on demand, while unique_ remembers which slots hold a private
 * copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Frustum.h"

namespace engine {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m, int index) {
    if (index < 0) return;
    if (materials.size() <= static_cast<size_t>(index)) materials.resize(index + 1);
    materials[index] = std::move(m);
    // The new material may be shared, so the next UniqueMaterial call has to clone it again.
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
    // A negative subMesh turns into a huge unsigned value and so also gets the last material.
    size_t i = std::min(static_cast<size_t>(subMesh), materials.size() - 1);
    return materials[i].get();
}

Bounds MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    // Without a mesh this is a box of no size at the object's position.
    if (!mesh) return {t.position(), {}};
    return WorldBounds(mesh->bounds(), Matrix4::TRS(t.position(), t.rotation(), t.lossyScale()));
}

}  // namespace engine
