#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRendererImpl.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/Window.h"

namespace engine {

GLRenderer::GLRenderer(Window& window) : impl_(std::make_unique<Impl>(window)) {}

GLRenderer::~GLRenderer() = default;

std::unique_ptr<GLRenderer> GLRenderer::Create(Window& window, std::string& error) {
    window.MakeCurrent();
    std::unique_ptr<GLRenderer> r(new GLRenderer(window));
    Impl& im = *r->impl_;
    im.dialect = window.api() == GLApi::Es ? gl::ShaderDialect::Es300 : gl::ShaderDialect::Desktop330;
    // The mesh programs with every feature are built now, so that a shader
    // that does not compile stops the start, then let go: no scene draws with
    // fog and cut-outs together today, and llvmpipe keeps megabytes for each
    // program it holds. The variants a camera uses are built when first wanted.
    for (gl::ShaderId id : {gl::ShaderId::Lit, gl::ShaderId::Unlit})
        if (!gl::Program::Build(id, im.dialect, error)) return nullptr;
    im.overlayProgram = gl::Program::Build(gl::ShaderId::Overlay, im.dialect, error);
    if (!im.overlayProgram) return nullptr;
    im.white = TextureLibrary::Get("engine.white");
    im.softDisc = TextureLibrary::Get("engine.softdisc");
    im.stats = &r->stats_;
    im.width = window.drawableWidth();
    im.height = window.drawableHeight();
    im.overlay.SetScreenSize(im.width, im.height);
    return r;
}

Overlay2D& GLRenderer::overlay() { return impl_->overlay; }

gl::Program* GLRenderer::Impl::MeshProgram(bool litShader, int fog, int cutout) {
    std::unique_ptr<gl::Program>& p = (litShader ? lit : unlit)[fog][cutout];
    if (!p) {
        std::string error;
        const gl::ShaderId id = litShader ? gl::ShaderId::Lit : gl::ShaderId::Unlit;
        p = gl::Program::Build(id, dialect, error, {fog == 1, cutout == 1});
        // Should a lighter variant not build, the full one (it built at the
        // start) draws the same picture.
        if (!p) p = gl::Program::Build(id, dialect, error);
    }
    return p.get();
}

gl::Program& GLRenderer::Impl::CameraProgram(bool litShader, int cutout) {
    gl::Program*& p = (litShader ? cameraLit : cameraUnlit)[cutout];
    if (!p) {  // the first draw of the camera with it
        p = MeshProgram(litShader, cameraPass.fog, cutout);
        SetFrameUniforms(*p, cameraPass.viewProj, *cameraPass.camera, cameraPass.light);
        current = p;
    }
    return *p;
}

void GLRenderer::Render(World& world) {
    Impl& im = *impl_;
    im.window.MakeCurrent();
    im.width = im.window.drawableWidth();
    im.height = im.window.drawableHeight();
    stats_ = RenderStats{};

    SceneContents scene = CollectScene(world);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, im.width, im.height);
    if (scene.cameras.empty()) {  // nothing looks at the scene: a clean black frame, not garbage
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* cam : scene.cameras) {
        cam->SetScreenSize(im.width, im.height);
        im.DrawCamera(scene, *cam, world.time.time);
        ++stats_.cameras;
    }
    im.DrawOverlay();
    im.overlay.Clear();
    im.overlay.SetScreenSize(im.width, im.height);
    im.drewFrame = true;
    // Every two seconds or so: what the first frames of a scene painted and
    // compiled has left the heap full of holes by then.
    if (++im.frames % 120 == 0) gl::ReturnFreedMemory(size_t{1} << 20);
}

bool GLRenderer::ReadPixels(Image& out) const {
    const Impl& im = *impl_;
    if (!im.drewFrame || im.width <= 0 || im.height <= 0) return false;
    out.width = im.width;
    out.height = im.height;
    // Four bytes per pixel. The cast comes first so that the product is worked out in size_t and
    // not in int.
    out.rgba.assign(static_cast<size_t>(im.width) * im.height * 4, 0);
    // RGBA rows are a multiple of 4 bytes long at any width, so this alignment adds no padding and
    // the rows fit the buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, im.width, im.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    FlipRows(out);                                                      // GL's first row is the bottom one
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // blending leaves alpha behind
    return true;
}

// `error` may be null: the reason is gathered in a local string and copied out only when the
// caller gave a place for it.
bool GLRenderer::SaveScreenshot(const std::string& path, std::string* error) {
    Image img;
    std::string why;
    if (!ReadPixels(img))
        why = path + ": nothing has been drawn yet";
    else if (WritePng(path, img, why))
        return true;
    if (error) *error = why;
    return false;
}

}  // namespace engine
