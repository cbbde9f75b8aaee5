// The 2D part of GLRenderer: the overlay's batches over the whole drawable.
#include <epoxy/gl.h>

#include "engine/render/GLRendererImpl.h"
#include "engine/render/Texture.h"

namespace engine {

// Uploads all vertices once and draws the batches in their stored order, without depth test, so
// later batches cover earlier ones.
void GLRenderer::Impl::DrawOverlay() {
    const auto& verts = overlay.vertices();
    if (verts.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProgram->Use();
    // The overlay program is bound now, so the remembered mesh program no longer holds.
    current = nullptr;
    glUniform1i(overlayProgram->Uniform("uTexture"), 0);
    overlayBuffer.Upload(verts.data(), verts.size() * sizeof(OverlayVertex));
    for (const OverlayBatch& b : overlay.batches()) {
        if (b.vertexCount == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is in fractions of the drawable, while the scissor wants pixels: at a width
            // of 1280, x = 0.25 becomes 320. Sizes are rounded to the nearest pixel.
            glScissor(static_cast<GLint>(b.clip.x * width), static_cast<GLint>(b.clip.y * height),
                      static_cast<GLsizei>(b.clip.width * width + 0.5f),
                      static_cast<GLsizei>(b.clip.height * height + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A batch without a texture gets the white one, so it does not keep the picture bound for
        // the batch before.
        gl::BindTexture(b.texture ? *b.texture : *white);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
        ++stats->drawCalls;
        stats->triangles += static_cast<int>(b.vertexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
