#pragma once
// Puts assets on the GPU when they are first drawn (and again after a change).
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

// Binds the mesh's vertex array, uploading it first if needed.
void BindMesh(const Mesh& mesh);
// Binds the texture to unit 0, uploading it first if needed.
void BindTexture(const Texture& texture);

// A vertex array for geometry rewritten every frame (effects, the overlay).
class StreamBuffer {
public:
    enum class Layout { Mesh, Overlay };
    explicit StreamBuffer(Layout layout) : layout_(layout) {}
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;
    // Uploads `bytes` and leaves the vertex array bound.
    void Upload(const void* data, size_t bytes);

private:
    Layout layout_;
    GpuMesh gpu_;
};

}  // namespace engine::gl
