#pragma once
// GL names of an asset's GPU copy. Assets (meshes, textures) hold one of these
// and stay free of GL: the GL backend fills it on first draw and releases it
// when the asset dies. `context` is the serial of the GL context the names
// belong to (0: never uploaded), so that nothing is deleted in a context that
// no longer exists and a headless run makes no GL call at all.
#include <cstdint>

namespace engine {

struct GpuMesh {
    uint32_t vao = 0, vbo = 0, ibo = 0;
    uint64_t context = 0;
    uint64_t uploadedVersion = 0;
};

struct GpuTexture {
    uint32_t name = 0;
    uint64_t context = 0;
    uint64_t uploadedVersion = 0;
};

namespace gpu {
// Defined by the GL backend; both do nothing for a handle that was never uploaded.
void Release(GpuMesh& h);
void Release(GpuTexture& h);
}  // namespace gpu

}  // namespace engine
