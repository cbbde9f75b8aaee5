#include "engine/render/GLContext.h"

#include <epoxy/gl.h>

#include "engine/render/GpuHandles.h"

namespace engine::gl {
namespace {
// The one piece of GL bookkeeping the whole program shares: GL contexts are
// process-wide too, and the assets that own GPU names outlive any renderer.
struct ContextState {
    uint64_t current = 0;
    uint64_t lastIssued = 0;
};
ContextState& State() {
    static ContextState s;
    return s;
}
}  // namespace

uint64_t CurrentContextSerial() { return State().current; }
void ContextCreated() { State().current = ++State().lastIssued; }
void ContextDestroyed() { State().current = 0; }

}  // namespace engine::gl

namespace engine::gpu {

void Release(GpuMesh& h) {
    if (h.context != 0 && h.context == gl::CurrentContextSerial()) {
        if (h.vao) glDeleteVertexArrays(1, &h.vao);
        if (h.vbo) glDeleteBuffers(1, &h.vbo);
        if (h.ibo) glDeleteBuffers(1, &h.ibo);
    }
    h = GpuMesh{};
}

void Release(GpuTexture& h) {
    if (h.context != 0 && h.context == gl::CurrentContextSerial() && h.name) glDeleteTextures(1, &h.name);
    h = GpuTexture{};
}

}  // namespace engine::gpu
