#pragma once
// What a frame draws, gathered once from the World and sorted per camera:
// opaque surfaces front to back (so that hidden pixels are rejected early),
// transparent ones back to front (so that blending comes out right). Plain
// CPU work, shared by the GL backend and the tests.
#include <vector>

#include "engine/render/Matrix4.h"

namespace engine {

class World;
class Camera;
class Light;
class MeshRenderer;
class BlobShadow;
class TrailRenderer;
class ParticleSystem;
class Material;

struct SceneContents {
    std::vector<Camera*> cameras;  // enabled, in rising depth (creation order among equals)
    Light* light = nullptr;        // the first enabled light
    std::vector<MeshRenderer*> meshes;
    std::vector<BlobShadow*> shadows;
    std::vector<TrailRenderer*> trails;
    std::vector<ParticleSystem*> particles;
};

// Walks the active objects of the world in hierarchy order.
SceneContents CollectScene(World& world);

struct DrawItem {
    enum class Kind { Mesh, Trail, Particles } kind = Kind::Mesh;
    const MeshRenderer* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const TrailRenderer* trail = nullptr;
    const ParticleSystem* particles = nullptr;
    Matrix4 model;
    float distance = 0;  // squared, from the camera to the item's centre
};

struct CameraQueue {
    std::vector<DrawItem> opaque;       // by sorting order, then front to back
    std::vector<DrawItem> transparent;  // back to front (meshes, trails, particles)
    std::vector<const BlobShadow*> shadows;
    int culled = 0;  // mesh renderers wholly outside the camera's view
};

// Items on layers the camera draws, with a mesh and at least one triangle,
// that may lie in its view.
CameraQueue BuildQueue(const SceneContents& scene, const Camera& camera);

}  // namespace engine
