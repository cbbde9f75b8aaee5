#pragma once
// Inside of GLRenderer, shared by its passes (GLScenePass.cpp, GLOverlayPass.cpp).
#include <memory>
#include <vector>

#include "engine/render/GLRenderer.h"
#include "engine/render/GLResources.h"
#include "engine/render/GLShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Camera;
class Texture;

struct GLRenderer::Impl {
    Window& window;
    gl::ShaderDialect dialect = gl::ShaderDialect::Desktop330;  // the window's GL
    // Mesh programs by [fog][cutout], built when first wanted (each costs the
    // driver time and memory); a camera draws with those of its scene's fog.
    std::unique_ptr<gl::Program> lit[2][2], unlit[2][2], overlayProgram;
    gl::Program* MeshProgram(bool litShader, int fog, int cutout);
    // The camera being drawn: its programs by cutout, each set up with the
    // frame's uniforms when the camera first draws with it.
    struct CameraPass {
        Matrix4 viewProj;
        const Camera* camera = nullptr;
        const Light* light = nullptr;
        int fog = 0;
    } cameraPass;
    gl::Program* cameraLit[2] = {};
    gl::Program* cameraUnlit[2] = {};
    gl::Program& CameraProgram(bool litShader, int cutout);
    gl::StreamBuffer effects{gl::StreamBuffer::Layout::Mesh};
    gl::StreamBuffer overlayBuffer{gl::StreamBuffer::Layout::Overlay};
    Material defaultMaterial{ShaderKind::Lit, Color{0.8f, 0.8f, 0.8f, 1}};
    Material defaultEffectMaterial{ShaderKind::TransparentUnlit};
    std::shared_ptr<Texture> white, softDisc;
    Overlay2D overlay;
    std::vector<Vertex> scratch;  // effect triangles of the item being drawn
    RenderStats* stats = nullptr;
    int width = 0, height = 0;
    bool drewFrame = false;
    int frames = 0;

    explicit Impl(Window& w) : window(w) {}

    void DrawCamera(const SceneContents& scene, Camera& camera, float now);
    void DrawOverlay();

private:
    void SetFrameUniforms(gl::Program& p, const Matrix4& viewProj, const Camera& camera, const Light* light);
    void DrawMeshItem(const DrawItem& item);
    void DrawOpaque(const std::vector<DrawItem>& items);
    void DrawBatch(const std::vector<Vertex>& worldVertices, const Material& material);
    void DrawEffectItem(const DrawItem& item, const Camera& camera, float now);
    void DrawShadows(const std::vector<const BlobShadow*>& shadows);
    void DrawTriangles(const std::vector<Vertex>& vertices, const Material& material, const Texture* texture);
    void UseMaterialState(const Material& m, gl::Program& p, const Texture* fallback);
    gl::Program* current = nullptr;
};

}  // namespace engine
