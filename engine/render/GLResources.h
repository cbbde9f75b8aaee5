#pragma once
// Puts assets on the GPU when they are first drawn (and again after a change).
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

// What the GPU holds of a mesh vertex: the normal in ten bits a component
// (GL_INT_2_10_10_10_REV) and the colour in half floats, 32 bytes instead of
// 48. The colour keeps values over 1: ground and stands lit once carry their
// light in it.
struct PackedVertex {
    Vector3 position;
    uint32_t normal = 0;
    Vector2 uv;
    uint16_t color[4] = {};
};
void PackVertices(const Vertex* vertices, size_t count, std::vector<PackedVertex>& out);

// Binds the mesh's vertex array, uploading it first if needed. False when
// there is nothing to draw: a mesh whose CPU copy was dropped, asked of a GL
// context that never had it.
bool BindMesh(const Mesh& mesh);
// Binds the texture to unit 0, uploading it first if needed.
void BindTexture(const Texture& texture);
// Gives the pages of freed heap back to the system when at least `atLeast`
// bytes lie free in it: glibc keeps the holes that painting pictures and the
// driver's shader compiles leave, megabytes of them, until asked.
void ReturnFreedMemory(size_t atLeast);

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
    // The same for a mesh layout, packed first.
    void Upload(const std::vector<Vertex>& vertices);

private:
    Layout layout_;
    GpuMesh gpu_;
    std::vector<PackedVertex> packed_;
};

}  // namespace engine::gl
