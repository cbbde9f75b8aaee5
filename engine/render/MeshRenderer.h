#pragma once
// Draws a shared Mesh at its Transform with one material per submesh (the
// last material serves any further submeshes). Disabled = not drawn.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;  // kept for authored content; blob shadows stand in for cast shadows
    bool receiveShadows = true;
    // Opaque meshes are drawn in rising order, front to back within one: a
    // large piece that others hide most of (the ground under and round the
    // stands) goes after them, so that its hidden pixels fail the depth test
    // instead of being shaded and then drawn over.
    int sortingOrder = 0;

    // The first material, or nullptr.
    Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }
    void SetMaterial(std::shared_ptr<Material> m, int index = 0);
    // This renderer's own copy of material `index`, made on first call, so
    // that recolouring one object leaves the others sharing the original alone.
    Material& UniqueMaterial(int index = 0);
    Material* MaterialFor(int subMesh) const;

    // The mesh bounds placed in the world (an axis-aligned box around them).
    Bounds worldBounds() const;

private:
    std::vector<bool> unique_;
};

}  // namespace engine
