/*
 * Moves meshes, textures and per-frame triangles into GL objects just before they are drawn.
 * Handles carry the serial of the context they were made under: when it differs from the current
 * one, new names are generated. Meshes and textures also remember the version last uploaded and
 * send their data again only when it has changed, while stream buffers are refilled on each
 * upload. Mesh vertices are packed on the way, so the packing and the attribute pointers must
 * change together.
 */
#include "engine/render/GLResources.h"

#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/GLContext.h"
#include "engine/render/Overlay2D.h"

namespace engine::gl {
namespace {

// The pointers are stored in the bound vertex array and refer to the buffer bound to
// GL_ARRAY_BUFFER at this moment, so both must be bound before the call.
void MeshAttributes() {
    const GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(PackedVertex, position));
    glEnableVertexAttribArray(1);
    // This packed type requires four components; normalising turns 511 back into 1.
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          (void*)offsetof(PackedVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(PackedVertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_HALF_FLOAT, GL_FALSE, stride, (void*)offsetof(PackedVertex, color));
}

// Ten bits of two's complement: 1 gives 0x1FF and -1 gives 0x201. Without the mask the sign bits
// of a negative value would spill into the neighbouring fields.
uint32_t SignedTenBits(float f) {
    return static_cast<uint32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 511.0f)) & 0x3FFu;
}

// IEEE half float, rounded to nearest; out of range gives infinity.
uint16_t Half(float f) {
    uint32_t x = 0;
    std::memcpy(&x, &f, sizeof x);
    const uint32_t sign = (x >> 16) & 0x8000u;
    // Moves the exponent from a bias of 127 to one of 15: 1.0 has 127 here, becomes 15 and ends as
    // 0x3C00.
    const int exponent = static_cast<int>((x >> 23) & 0xFFu) - 127 + 15;
    uint32_t mantissa = x & 0x7FFFFFu;
    // From 65536 up; NaN lands here too and becomes infinity.
    if (exponent >= 31) return static_cast<uint16_t>(sign | 0x7C00u);
    if (exponent <= 0) {  // below the smallest normal half
        // Below 2^-25, less than half the smallest half float: a signed zero.
        if (exponent < -10) return static_cast<uint16_t>(sign);
        // Subnormals have no implied leading one, so it is written out before the shift. For 2^-24
        // the exponent is -9 and the shift 23, which leaves 1, the smallest half.
        mantissa |= 0x800000u;
        const int shift = 14 - exponent;
        const uint32_t h = (mantissa >> shift) + ((mantissa >> (shift - 1)) & 1u);
        return static_cast<uint16_t>(sign | h);
    }
    // A carry out of the mantissa moves the exponent up, as it should.
    const uint32_t h = (static_cast<uint32_t>(exponent) << 10 | mantissa >> 13) + ((mantissa >> 12) & 1u);
    return static_cast<uint16_t>(sign | h);
}

void OverlayAttributes() {
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(OverlayVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(OverlayVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(OverlayVertex, color));
}

// Names made in an earlier context are meaningless now: start afresh.
bool Stale(uint64_t context) { return context != CurrentContextSerial(); }

}  // namespace

// Trims only when malloc holds at least `atLeast` free bytes; without glibc it does nothing.
void ReturnFreedMemory(size_t atLeast) {
#ifdef __GLIBC__
    if (mallinfo2().fordblks >= atLeast) malloc_trim(0);
#else
    (void)atLeast;
#endif
}

void PackVertices(const Vertex* vertices, size_t count, std::vector<PackedVertex>& out) {
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        PackedVertex& p = out[i];
        p.position = v.position;
        // x takes bits 0 to 9, y 10 to 19 and z 20 to 29, the order GL_INT_2_10_10_10_REV reads;
        // (0, 1, 0) packs to 0x7FC00.
        p.normal =
            SignedTenBits(v.normal.x) | SignedTenBits(v.normal.y) << 10 | SignedTenBits(v.normal.z) << 20;
        p.uv = v.uv;
        p.color[0] = Half(v.color.r);
        p.color[1] = Half(v.color.g);
        p.color[2] = Half(v.color.b);
        p.color[3] = Half(v.color.a);
    }
}

// Returns false when the context has changed and the mesh no longer holds its data, as there is
// nothing to upload again; the mesh must not be drawn then.
bool BindMesh(const Mesh& mesh) {
    GpuMesh& h = mesh.gpu();
    if (Stale(h.context)) {
        if (mesh.dataDropped()) return false;
        h = GpuMesh{};
        h.context = CurrentContextSerial();
        glGenVertexArrays(1, &h.vao);
        glGenBuffers(1, &h.vbo);
        glGenBuffers(1, &h.ibo);
        glBindVertexArray(h.vao);
        glBindBuffer(GL_ARRAY_BUFFER, h.vbo);
        // The vertex array records this binding, so it has to come after glBindVertexArray; later
        // draws get their indices by binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.ibo);
        MeshAttributes();
    }
    glBindVertexArray(h.vao);
    if (h.uploadedVersion != mesh.version()) {
        const MeshData& d = mesh.data();
        // Unlike the index buffer, this binding is not part of the vertex array and must be made
        // again before the upload.
        glBindBuffer(GL_ARRAY_BUFFER, h.vbo);
        std::vector<PackedVertex> packed;
        PackVertices(d.vertices.data(), d.vertices.size(), packed);
        glBufferData(GL_ARRAY_BUFFER, packed.size() * sizeof(PackedVertex), packed.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, h.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, d.indices.size() * sizeof(uint32_t), d.indices.data(),
                     GL_STATIC_DRAW);
        h.uploadedVersion = mesh.version();
    }
    return true;
}

void BindTexture(const Texture& t) {
    GpuTexture& h = t.gpu();
    glActiveTexture(GL_TEXTURE0);
    if (Stale(h.context)) {
        h = GpuTexture{};
        h.context = CurrentContextSerial();
        glGenTextures(1, &h.name);
    }
    glBindTexture(GL_TEXTURE_2D, h.name);
    if (h.uploadedVersion != t.version()) {
        Texture::Region changed;
        // TakeChanges stands first so that it runs on a first upload too, which needs the whole
        // picture whatever region it reports.
        const bool whole = t.TakeChanges(changed) || h.uploadedVersion == 0;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        bool mips = t.filter == FilterMode::Trilinear;
        if (!whole) {  // a few new glyphs on an atlas page: send those alone
            if (changed.width > 0 && changed.height > 0) {
                // The pointer is to the whole picture; these settings make GL read just the
                // rectangle. With a width of 512 and a region at (16, 32), reading starts at pixel
                // 32 * 512 + 16 = 16400.
                glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width());
                glPixelStorei(GL_UNPACK_SKIP_PIXELS, changed.x);
                glPixelStorei(GL_UNPACK_SKIP_ROWS, changed.y);
                glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height,
                                GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
                // Unpack settings belong to the context, not the texture: left as they are, they
                // would skew the next upload.
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
                glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
                if (mips) glGenerateMipmap(GL_TEXTURE_2D);
            }
            h.uploadedVersion = t.version();
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        GLint mag = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        // A mipmap filter is chosen only where mipmaps were generated; without them the texture
        // would be incomplete and not sample properly.
        GLint min = t.filter == FilterMode::Point ? GL_NEAREST : mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        GLint wrap = t.wrap == WrapMode::Repeat   ? GL_REPEAT
                     : t.wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                  : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        h.uploadedVersion = t.version();
        t.DropPixels();  // a deferred picture can be painted again should the CPU need it
    }
}

StreamBuffer::~StreamBuffer() { gpu::Release(gpu_); }

// `data` must already be in the buffer's layout. The vertex array stays bound for the draw.
void StreamBuffer::Upload(const void* data, size_t bytes) {
    if (Stale(gpu_.context)) {
        gpu_ = GpuMesh{};
        gpu_.context = CurrentContextSerial();
        glGenVertexArrays(1, &gpu_.vao);
        glGenBuffers(1, &gpu_.vbo);
        glBindVertexArray(gpu_.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);
        // Needed once per context: refilling the buffer keeps its name, so the recorded pointers
        // stay valid.
        if (layout_ == Layout::Mesh)
            MeshAttributes();
        else
            OverlayAttributes();
    }
    glBindVertexArray(gpu_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);
    // Fresh storage each time, so the driver need not wait for the draws that
    // read the old contents. Given the data with a size like the last one,
    // Mesa writes into the old storage instead, and llvmpipe then finishes
    // every draw queued so far before going on: storage without data is
    // always new.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data);
}

// For the Mesh layout only, since the vertices are packed; packed_ keeps its capacity between
// uploads.
void StreamBuffer::Upload(const std::vector<Vertex>& vertices) {
    PackVertices(vertices.data(), vertices.size(), packed_);
    Upload(packed_.data(), packed_.size() * sizeof(PackedVertex));
}

}  // namespace engine::gl
