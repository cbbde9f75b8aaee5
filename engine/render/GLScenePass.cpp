// The 3D part of GLRenderer: one camera's opaque, shadow and transparent passes.
#include <epoxy/gl.h>

#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectGeometry.h"
#include "engine/render/GLRendererImpl.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

void SetColor4(int loc, Color c) { glUniform4f(loc, c.r, c.g, c.b, c.a); }
// Alpha is dropped. The factor `k` carries a light's intensity: green 0.97 at intensity 0.7 is
// sent as 0.679, and an intensity above 1 can push a channel past 1.
void SetColor3(int loc, Color c, float k = 1) { glUniform3f(loc, c.r * k, c.g * k, c.b * k); }

// Normals need the inverse transpose to stay at right angles to a surface under uneven scale: a
// model stretched by 2 along x shortens a normal's x by half instead of doubling it. The
// translation does not reach the upper 3x3 that is copied. Results are not unit length when the
// model scales, so the lit shader normalizes them. A singular model matrix yields the default
// matrix from Inverse().
void NormalMatrix(const Matrix4& model, float out[9]) {
    Matrix4 n = model.Inverse().Transposed();
    // Stored column after column, the layout glUniformMatrix3fv expects when its transpose flag is
    // GL_FALSE.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = n.at(row, col);
}

// Normal matrix for geometry whose vertices are already in world space.
const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Small opaque parts (a character's limbs, boards, flags) drawn with the same
// material state are put together in world space and drawn at once: a draw
// costs a software rasterizer (and a phone's driver) far more than moving a
// few hundred vertices on the CPU. Bigger meshes are drawn as they are.
constexpr uint32_t kBatchedIndexLimit = 1400;

// Everything UseMaterialState sets, so that equal keys draw alike.
struct MaterialState {
    // StateOf fills these by position, so a field added or moved here must be added or moved there
    // too. The blend mode is left out because UseMaterialState reads it for transparent materials
    // only, while keys are built for the opaque pass.
    ShaderKind shader = ShaderKind::Lit;
    float alphaCutoff = 0;
    Color tint, emission;
    Vector2 scale, offset;
    // Borrowed from the material and compared by address; keys live no longer than one DrawOpaque
    // call. Null stands for the white fallback.
    const Texture* texture = nullptr;
    bool doubleSided = false;
    // Floats are compared exactly, so two tints that differ in the last bit land in separate
    // batches.
    bool operator==(const MaterialState&) const = default;
};

MaterialState StateOf(const Material& m) {
    return {m.shader,       m.alphaCutoff,   m.EffectiveTint(),   m.emission(),
            m.textureScale, m.textureOffset, m.mainTexture.get(), m.doubleSided};
}

// No part of the mesh small enough to be put together with others (which
// reads the CPU copy).
bool DrawnWholeOnly(const Mesh& mesh) {
    // Uses the same limit as DrawOpaque. The two tests have to agree, or a batch would read
    // vertices that DrawMeshItem has already dropped.
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const uint32_t n = mesh.GetSubMesh(s).indexCount;
        // A submesh of 1400 indices still counts as small, one of 1401 does not. Empty ones are
        // passed over, having no vertices to read.
        if (n > 0 && n <= kBatchedIndexLimit) return false;
    }
    return true;
}

// Unrolls the indices into a plain triangle list, since DrawBatch draws without an index buffer: a
// quad of 4 vertices and 6 indices adds 6 vertices. Texture coordinates and colours are copied
// unchanged. The mesh must still have its CPU copy.
void AppendWorldTriangles(const DrawItem& item, std::vector<Vertex>& out) {
    const MeshData& d = item.mesh->mesh->data();
    const SubMesh sm = d.GetSubMesh(item.subMesh);
    float n[9];
    NormalMatrix(item.model, n);
    for (uint32_t k = sm.firstIndex; k < sm.firstIndex + sm.indexCount; ++k) {
        Vertex v = d.vertices[d.indices[k]];
        v.position = item.model.MultiplyPoint3x4(v.position);
        const Vector3 a = v.normal;
        // The matrix is stored by columns, so its first row is n[0], n[3], n[6]. This is the same
        // product the vertex shader makes with uNormalMatrix.
        v.normal = {n[0] * a.x + n[3] * a.y + n[6] * a.z, n[1] * a.x + n[4] * a.y + n[7] * a.z,
                    n[2] * a.x + n[5] * a.y + n[8] * a.z};
        out.push_back(v);
    }
}

}  // namespace

// Uniform values belong to a program object, so each program that draws for a camera needs these
// set on it. Names a program lacks resolve to -1, which GL ignores; that lets lit, unlit and
// fogless programs share this code. It binds `p` without updating `current`.
void GLRenderer::Impl::SetFrameUniforms(gl::Program& p, const Matrix4& viewProj, const Camera& camera,
                                        const Light* light) {
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
    glUniform1i(p.Uniform("uTexture"), 0);
    Vector3 eye = camera.transform().position();
    glUniform3f(p.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
    const SceneLighting defaults;  // the soft look when the scene has no light of its own
    const SceneLighting& l = light ? static_cast<const SceneLighting&>(*light) : defaults;
    // This is the direction the light travels; the shader negates it for the diffuse term and
    // relies on its unit length.
    Vector3 dir = light ? light->transform().forward().normalized() : Vector3{0, -1, 0};
    glUniform3f(p.Uniform("uLightDir"), dir.x, dir.y, dir.z);
    SetColor3(p.Uniform("uLightColor"), l.color, l.intensity);
    SetColor3(p.Uniform("uSkyColor"), l.ambientColor);
    SetColor3(p.Uniform("uGroundColor"), l.groundColor);
    SetColor3(p.Uniform("uFogColor"), l.fogColor);
    // A range of 0 to 0 turns fog off even in a program built with it, because the shader returns
    // the colour untouched when the end is not beyond the start.
    glUniform2f(p.Uniform("uFogRange"), l.fog ? l.fogStart : 0, l.fog ? l.fogEnd : 0);
}

// Only the program switch is skipped when nothing changed; the uniforms, texture, culling and
// blending are set on every call, since GL keeps whatever the previous draw left.
void GLRenderer::Impl::UseMaterialState(const Material& m, gl::Program& p, const Texture* fallback) {
    if (current != &p) {
        p.Use();
        current = &p;
    }
    SetColor4(p.Uniform("uTint"), m.EffectiveTint());
    SetColor3(p.Uniform("uEmission"), m.emission());
    // No alpha lies below 0, so a cutoff of 0 discards nothing and faint blended texels survive.
    glUniform1f(p.Uniform("uAlphaCutoff"), m.transparent() ? 0.0f : m.alphaCutoff);
    glUniform4f(p.Uniform("uUvTransform"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    // The material's own texture wins, then the caller's fallback, then white.
    const Texture* tex = m.mainTexture ? m.mainTexture.get() : fallback;
    gl::BindTexture(tex ? *tex : *white);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (m.transparent()) {
        glEnable(GL_BLEND);
        // Additive output only adds light to what is there. The alpha mode gives the alpha channel
        // its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 =
        // 1, where the colour factors would leave 0.75.
        if (m.blend == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// Draws one submesh from the mesh's own GPU buffers, with the model matrix applied in the shader.
// Serves big opaque parts and transparent meshes alike.
void GLRenderer::Impl::DrawMeshItem(const DrawItem& item) {
    const Material& m = item.material ? *item.material : defaultMaterial;
    // Picks the program variant with `discard` only for an opaque material that has a cutoff, as
    // the other variant is cheaper per pixel.
    const int cutout = !m.transparent() && m.alphaCutoff > 0 ? 1 : 0;
    gl::Program& p = CameraProgram(m.shader == ShaderKind::Lit, cutout);
    UseMaterialState(m, p, white.get());
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, item.model.data());
    float normal[9];
    NormalMatrix(item.model, normal);
    glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
    Mesh& mesh = *item.mesh->mesh;
    // Binding has to come before the drop below, because a first upload reads the CPU copy. A mesh
    // that cannot be bound is skipped and not counted in the stats.
    if (!gl::BindMesh(mesh)) return;
    // A mesh only ever drawn whole needs no CPU copy once uploaded.
    if (!mesh.dataDropped() && DrawnWholeOnly(mesh)) mesh.DropData();
    SubMesh sm = mesh.GetSubMesh(item.subMesh);
    // With an index buffer bound, the last argument is a byte offset into it: firstIndex 300
    // becomes 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(sm.firstIndex) * sizeof(uint32_t)));
    ++stats->drawCalls;
    stats->triangles += static_cast<int>(sm.indexCount / 3);
}

// The vertices were moved to world space by AppendWorldTriangles, so both matrices are identity.
// `m` may be the material of any part in the batch, as their states are equal.
void GLRenderer::Impl::DrawBatch(const std::vector<Vertex>& worldVertices, const Material& m) {
    const int cutout = !m.transparent() && m.alphaCutoff > 0 ? 1 : 0;
    gl::Program& p = CameraProgram(m.shader == ShaderKind::Lit, cutout);
    UseMaterialState(m, p, white.get());
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, Matrix4::Identity().data());
    glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, kIdentity3);
    // Upload leaves the stream's vertex array bound, and the draw call below depends on that.
    effects.Upload(worldVertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(worldVertices.size()));
    ++stats->drawCalls;
    stats->triangles += static_cast<int>(worldVertices.size() / 3);
}

// Big parts are drawn alone; a small one takes along all later small parts of equal state. With
// small A, big B and small C sharing A's state, A and C go out together before B. The depth test
// keeps the picture right though C jumped ahead.
void GLRenderer::Impl::DrawOpaque(const std::vector<DrawItem>& items) {
    // A batch is drawn where its nearest part comes in the front-to-back order.
    std::vector<MaterialState> states(items.size());
    std::vector<bool> batchable(items.size()), drawn(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& it = items[i];
        // Keys are worked out once per item because the scan below may compare each of them many
        // times.
        states[i] = StateOf(it.material ? *it.material : defaultMaterial);
        batchable[i] = it.mesh->mesh->GetSubMesh(it.subMesh).indexCount <= kBatchedIndexLimit;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (drawn[i]) continue;
        if (!batchable[i]) {
            DrawMeshItem(items[i]);
            continue;
        }
        scratch.clear();
        // Starts at `i` itself, so the part that opens the batch is appended and marked like the
        // rest.
        for (size_t j = i; j < items.size(); ++j)
            if (!drawn[j] && batchable[j] && states[j] == states[i]) {
                AppendWorldTriangles(items[j], scratch);
                drawn[j] = true;
            }
        DrawBatch(scratch, items[i].material ? *items[i].material : defaultMaterial);
    }
}

// Draws world-space triangles made on the CPU: trails, particles and shadows. The unlit program is
// used whatever the material's shader kind, and `texture` applies only if the material has none.
void GLRenderer::Impl::DrawTriangles(const std::vector<Vertex>& vertices, const Material& m,
                                     const Texture* texture) {
    if (vertices.empty()) return;
    gl::Program& p = CameraProgram(false, 0);  // blended: nothing to cut out
    // Sets culling from the material, so the disable below has to come after it. The next call
    // sets culling afresh.
    UseMaterialState(m, p, texture);
    glDisable(GL_CULL_FACE);  // ribbons and billboards have no back
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, Matrix4::Identity().data());
    glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, kIdentity3);
    effects.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats->drawCalls;
    stats->triangles += static_cast<int>(vertices.size() / 3);
}

// Rebuilds the effect's geometry into the shared scratch buffer for this camera. Without a
// material of its own an effect gets the default one; without a texture, particles show a soft
// disc and trails plain white.
void GLRenderer::Impl::DrawEffectItem(const DrawItem& item, const Camera& camera, float now) {
    scratch.clear();
    const Material* m = nullptr;
    const Texture* fallback = white.get();
    if (item.kind == DrawItem::Kind::Trail) {
        AppendTrail(*item.trail, camera.transform().position(), now, scratch);
        m = item.trail->material.get();
    } else {
        // The camera's right and up axes let the particles be laid out facing the viewer.
        AppendParticles(*item.particles, camera.transform().right(), camera.transform().up(), scratch);
        m = item.particles->material.get();
        fallback = softDisc.get();
    }
    DrawTriangles(scratch, m ? *m : defaultEffectMaterial, fallback);
}

void GLRenderer::Impl::DrawShadows(const std::vector<const BlobShadow*>& shadows) {
    if (shadows.empty()) return;
    // Shadows lie on the ground: nudge them towards the eye instead of fighting it for depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the depth nearer; the first grows with the slope of the surface, the
    // second is a constant step.
    glPolygonOffset(-1.0f, -4.0f);
    size_t i = 0;
    // Only neighbours are joined, which keeps the given order: textures A A B A make three draws.
    // The first shadow of a run always matches itself, so every round advances `i`.
    while (i < shadows.size()) {  // one draw per run of shadows with the same texture
        const Texture* tex = shadows[i]->texture ? shadows[i]->texture.get() : softDisc.get();
        scratch.clear();
        for (; i < shadows.size(); ++i) {
            const Texture* t = shadows[i]->texture ? shadows[i]->texture.get() : softDisc.get();
            if (t != tex) break;
            AppendShadow(*shadows[i], scratch);
        }
        DrawTriangles(scratch, defaultEffectMaterial, tex);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GLRenderer::Impl::DrawCamera(const SceneContents& scene, Camera& camera, float now) {
    Rect r = camera.pixelRect();
    GLint x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    GLsizei w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
    // Sizes are cut to whole pixels first, so a width of 0.9 counts as 0 and the camera neither
    // clears nor draws.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps one camera's clear out of
    // another's rectangle.
    glEnable(GL_SCISSOR_TEST);
    // Clearing also obeys the write masks, so they are opened before it.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    Matrix4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    cameraPass = {viewProj, &camera, scene.light, scene.light && scene.light->fog ? 1 : 0};
    // Empties the per-camera program slots so that none keeps the previous camera's matrices,
    // light or fog.
    for (int cutout = 0; cutout < 2; ++cutout) cameraLit[cutout] = cameraUnlit[cutout] = nullptr;
    // Forces the first UseMaterialState to bind its program, whatever was bound since the last
    // camera.
    current = nullptr;
    CameraQueue q = BuildQueue(scene, camera);

    glFrontFace(GL_CW);  // see Mesh.h: outward faces run clockwise on screen
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawOpaque(q.opaque);

    // Blended surfaces are still tested against the opaque depth but no longer write it, so they
    // cannot hide one another. Shadows go first so that effects blend over them.
    glDepthMask(GL_FALSE);
    DrawShadows(q.shadows);
    for (const DrawItem& item : q.transparent) {
        if (item.kind == DrawItem::Kind::Mesh)
            DrawMeshItem(item);
        else
            DrawEffectItem(item, camera, now);
    }
    // Left off, the mask would make a later depth clear do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
