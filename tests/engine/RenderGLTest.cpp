// The GL backend under a real display (Xvfb in CI): shaders build in both GLSL
// dialects, textures upload by region, frames follow the window, and what the
// CPU camera projects is where the GPU drew it. Skipped without a display. CTest
// runs them with desktop GL and again with TOOP_GL=es.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLResources.h"
#include "engine/render/GLShaders.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/support/GLWindow.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

// Draws small scenes and uploads textures in a live GL context, then reads pixels back and
// compares them with what the CPU holds. The fixture opens a window for each test and closes it
// afterwards, so the context serial is back to 0 between tests. A scene test builds a World, calls
// Render, then ReadPixels, and finds the pixel to check with the camera's own projection. Render
// has to come before that projection, because it gives the camera its screen size. The last test
// does without the fixture and checks that the null renderer leaves the GPU alone.
class RenderGLTest : public ::testing::Test {
protected:
    shots::GLWindow shotWindow;
    // References to the helper's own pointers, so a test that resets window or renderer empties
    // shotWindow too. shotWindow has to be declared above them, since members are initialised in
    // order of declaration.
    std::unique_ptr<Window>& window = shotWindow.window;
    std::unique_ptr<GLRenderer>& renderer = shotWindow.renderer;

    void SetUp() override {
        std::string error;
        // A failed Open skips the test rather than failing it, with the helper's reason as the
        // message.
        if (!shotWindow.Open(error, 1280, 720, true)) GTEST_SKIP() << error;
    }
    // GoogleTest calls this after a skipped SetUp as well, and one test has already reset both
    // pointers by then, so Close must cope with nothing being open.
    void TearDown() override { shotWindow.Close(); }
    static Color PixelAt(const Image& img, Vector3 screen) {  // screen: origin bottom left
        // Image rows run from the top down, so y is flipped: with 720 rows, screen y 0 is row 719
        // and y 360 is row 359. The casts drop the fraction, and z, the depth, is not used.
        return shots::At(img, static_cast<int>(screen.x), img.height - 1 - static_cast<int>(screen.y));
    }
};

TEST_F(RenderGLTest, TheContextIsTheAskedForGLAndItsShadersBuild) {
    const bool es = window->api() == GLApi::Es;
    EXPECT_EQ(epoxy_is_desktop_gl(), !es) << window->glVersion();
    // rfind from position 0 can match at the start alone, so this is a starts-with test that must
    // agree with the API the window reports.
    EXPECT_EQ(window->glVersion().rfind("OpenGL ES", 0) == 0, es) << window->glVersion();
    // epoxy gives ten times the major version plus the minor: 30 is ES 3.0, 33 is desktop 3.3.
    EXPECT_GE(epoxy_gl_version(), es ? 30 : 33);
    // Desktop GL compiles ES 3.00 shaders too where it has the ES 3 compatibility
    // (Mesa's 4.5 has): the sources' both dialects are checked in one run then.
    std::vector<gl::ShaderDialect> dialects = {es ? gl::ShaderDialect::Es300 : gl::ShaderDialect::Desktop330};
    // ES 3 compatibility is part of core GL from 4.3 on; below that the extension has to be looked
    // up.
    if (!es && (epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_ES3_compatibility")))
        dialects.push_back(gl::ShaderDialect::Es300);
    // Three shaders with fog and cutout on or off make 12 programs per dialect, 24 when both are
    // tried. EXPECT lets the loop go on after a failure, so one run reports all broken variants.
    for (gl::ShaderId id : {gl::ShaderId::Lit, gl::ShaderId::Unlit, gl::ShaderId::Overlay})
        for (gl::ShaderDialect d : dialects)
            for (bool fog : {false, true})
                for (bool cutout : {false, true}) {
                    std::string error;
                    EXPECT_TRUE(gl::Program::Build(id, d, error, {fog, cutout})) << error;
                }
    // An ES fragment shader has no float precision of its own: the preamble gives it.
    for (bool fragment : {false, true}) {
        const std::string src = gl::ShaderSource(gl::ShaderId::Lit, fragment, gl::ShaderDialect::Es300);
        EXPECT_EQ(src.rfind("#version 300 es\nprecision highp float;\n", 0), 0u) << src;
    }
}

TEST_F(RenderGLTest, ATextureChangedInARegionUploadsThatRegionAndKeepsTheRest) {
    auto tex = Texture::Create(64, 32, Color(1, 0, 0, 1));
    gl::BindTexture(*tex);  // first upload: the whole picture
    std::vector<uint8_t> green(64 * 32 * 4);
    // Sets green and alpha of each pixel; red and blue keep the vector's initial 0.
    for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    // The block covers x 10 to 16 and y 5 to 7. The 64 is the row length of the source in pixels,
    // not the width of the block.
    tex->CopyRegion(green.data(), 64, 10, 5, 7, 3);
    Texture::Region r;
    gl::BindTexture(*tex);  // a sub-upload of the 7 x 3 block alone
    std::vector<uint8_t> back(64 * 32 * 4);
    // Read through a framebuffer: ES has no glGetTexImage.
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->gpu().name, 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Row 0 read back is the texture's row 0, so back has the same layout as pixels() and needs no
    // flip. Rows of 64 * 4 = 256 bytes fit the pack alignment of 4 without padding.
    glReadPixels(0, 0, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    auto at = [&](int x, int y) { return &back[(static_cast<size_t>(y) * 64 + x) * 4]; };
    // The first two are opposite corners of the block, the next three lie one pixel outside it,
    // and the last two are far corners of the texture. An offset or size wrong by one changes the
    // colour of at least one of them.
    for (auto [x, y, isGreen] : {std::tuple{10, 5, true},
                                 {16, 7, true},
                                 {9, 5, false},
                                 {17, 7, false},
                                 {10, 8, false},
                                 {0, 0, false},
                                 {63, 31, false}}) {
        EXPECT_EQ(at(x, y)[0], isGreen ? 0 : 255) << x << "," << y;
        EXPECT_EQ(at(x, y)[1], isGreen ? 255 : 0) << x << "," << y;
    }
    EXPECT_EQ(tex->pixels(), back);
    EXPECT_FALSE(tex->TakeChanges(r));  // taken by the upload
    EXPECT_EQ(r.width, 0);
}

TEST_F(RenderGLTest, FramesFollowAResizedWindow) {
    World world;
    world.log.echo = false;
    GameObject* cam = world.CreateGameObject("Cam");
    cam->AddComponent<Camera>()->clearColor = {1, 0, 0, 1};
    // The test handles no window event after this, so the renderer has to pick up the new size
    // itself while rendering.
    SDL_SetWindowSize(window->sdlWindow(), 640, 360);
    renderer->Render(world);
    Image img;
    ASSERT_TRUE(renderer->ReadPixels(img));
    // Compared with the drawable size, not with 640 x 360, because the two can differ on a
    // high-density display.
    EXPECT_EQ(img.width, window->drawableWidth());
    EXPECT_EQ(img.height, window->drawableHeight());
    EXPECT_EQ(cam->GetComponent<Camera>()->screenWidth(), img.width) << "cameras learn the drawable size";
    EXPECT_EQ(img.rgba[0], 255);
    EXPECT_EQ(img.rgba[1], 0);
}

TEST_F(RenderGLTest, WindowIsTitledToopAndF11TogglesFullscreen) {
    EXPECT_STREQ(SDL_GetWindowTitle(window->sdlWindow()), "Toop");
    // Value-initialised, so key.repeat starts at 0 and the event counts as a fresh press. It goes
    // straight to HandleEvent, not through SDL's queue.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window->sdlWindow());
    e.key.keysym.sym = SDLK_F10;
    EXPECT_FALSE(window->HandleEvent(e)) << "other keys are left to the input layer";
    EXPECT_FALSE(window->fullscreen());
    e.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(window->HandleEvent(e));
    EXPECT_TRUE(window->fullscreen());
    e.key.repeat = 1;
    EXPECT_FALSE(window->HandleEvent(e)) << "a held key does not flicker";
    EXPECT_TRUE(window->fullscreen());
    e.key.repeat = 0;
    EXPECT_TRUE(window->HandleEvent(e));
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(RenderGLTest, GpuCopiesAreMadeOnFirstDrawAndOutliveTheWindowSafely) {
    // Big enough to be drawn as itself (small parts are put together with others).
    auto mesh = Mesh::Create(MeshBuilder::Sphere(0.5f, 3));
    // Guards the premise: with a coarser sphere the test stops here, instead of failing later at
    // dataDropped(), which stays false for meshes that are put together.
    ASSERT_GT(mesh->data().indices.size(), 3000u);
    auto tex = Texture::Create(8, 8, {0, 1, 0, 1});
    {
        // The world lives in this block alone, so its components are gone before the window closes
        // below, while the locals mesh and tex keep the assets alive.
        World world;
        world.log.echo = false;
        GameObject* cam = world.CreateGameObject("Cam");
        cam->AddComponent<Camera>();
        GameObject* go = world.CreateGameObject("Box");
        go->transform().SetPosition({0, 0, 5});
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->SetMaterial(Material::Create(ShaderKind::Unlit));
        r->material()->mainTexture = tex;
        EXPECT_EQ(mesh->gpu().context, 0u) << "nothing on the GPU before the first draw";
        renderer->Render(world);
        EXPECT_NE(mesh->gpu().vao, 0u);
        // The copy carries the serial of the context it was made in, which ties its GL names to
        // that context.
        EXPECT_EQ(mesh->gpu().context, gl::CurrentContextSerial());
        EXPECT_NE(tex->gpu().name, 0u);
        Image img;
        ASSERT_TRUE(renderer->ReadPixels(img));
        Color c = PixelAt(img, cam->GetComponent<Camera>()->WorldToScreenPoint({0, 0, 4.5f}));
        EXPECT_GT(c.g, 0.9f) << "the texture is on the box";
        // Drawn whole, it needs no CPU copy once uploaded, and draws again without one.
        EXPECT_TRUE(mesh->dataDropped());
        EXPECT_TRUE(mesh->data().vertices.empty());
        // The index count must survive in the submesh: the second Render still has to know how
        // much to draw when the CPU arrays are empty.
        EXPECT_GT(mesh->GetSubMesh(0).indexCount, 3000u);
        renderer->Render(world);
        EXPECT_EQ(renderer->stats().drawCalls, 1);
        ASSERT_TRUE(renderer->ReadPixels(img));
        EXPECT_GT(PixelAt(img, cam->GetComponent<Camera>()->WorldToScreenPoint({0, 0, 4.5f})).g, 0.9f);
    }
    // The assets outlive the window (as library textures do): freeing them afterwards
    // must not touch a context that is gone.
    renderer.reset();
    window.reset();
    EXPECT_EQ(gl::CurrentContextSerial(), 0u);
    mesh.reset();
    tex.reset();
}

TEST_F(RenderGLTest, SmallPartsOfOneMaterialAreDrawnTogetherWhereEachBelongs) {
    World world;
    world.log.echo = false;
    GameObject* camObj = world.CreateGameObject("Cam");
    auto* cam = camObj->AddComponent<Camera>();
    auto green = Material::Create(ShaderKind::Unlit, {0, 1, 0, 1});
    auto alsoGreen = Material::Create(ShaderKind::Unlit, {0, 1, 0, 1});  // another object, the same state
    auto red = Material::Create(ShaderKind::Unlit, {1, 0, 0, 1});
    auto box = Mesh::Create(MeshBuilder::Box({0.5f, 0.5f, 0.5f}));
    std::vector<Vector3> places;
    for (int i = 0; i < 9; ++i) {
        GameObject* go = world.CreateGameObject("Box" + std::to_string(i));
        // A 3 x 3 grid with column i % 3 and row i / 3, each box 0.3 further away than the last:
        // box 4 is at (0, 0, 7.2), box 8 at (2, 1.5, 8.4).
        places.push_back({-2.0f + 2.0f * (i % 3), -1.5f + 1.5f * (i / 3), 6.0f + i * 0.3f});
        go->transform().SetPosition(places.back());
        go->transform().SetRotation(Quaternion::Euler(20.0f * i, 35, 0));
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = box;
        // Box 4 is red, the odd ones use green, and 0, 2, 6 and 8 use alsoGreen. Grouping by
        // material object instead of by state would therefore give three draws, not two.
        r->SetMaterial(i == 4 ? red : i % 2 ? green : alsoGreen);
    }
    renderer->Render(world);
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "the greens in one draw, the red in another";
    EXPECT_FALSE(box->dataDropped()) << "put together on the CPU each frame";
    // A box has 6 faces of 2 triangles, so 108 in all: putting them together may neither lose nor
    // repeat one.
    EXPECT_EQ(renderer->stats().triangles, 9 * 12);
    Image img;
    ASSERT_TRUE(renderer->ReadPixels(img));
    for (int i = 0; i < 9; ++i) {
        // A line of sight through a box's centre meets the box whatever its rotation, so this
        // pixel has its colour if the box was put in its own place.
        Color c = PixelAt(img, cam->WorldToScreenPoint(places[i]));
        EXPECT_GT(i == 4 ? c.r : c.g, 0.9f) << "box " << i;
        EXPECT_LT(i == 4 ? c.g : c.r, 0.1f) << "box " << i;
    }
}

// Uses no window, so it also runs where the fixture's tests are skipped. Frame() reaches the
// renderer through hooks.render, with a camera and a textured box present so that there is
// something to draw.
TEST(RenderHeadless, NullRendererMakesNoGpuObjects) {
    World world;
    world.log.echo = false;
    NullRenderer renderer;
    world.hooks.render = [&](World& w) { renderer.Render(w); };
    world.CreateGameObject("Cam")->AddComponent<Camera>();
    GameObject* box = world.CreateGameObject("Box");
    box->transform().SetPosition({0, 0, 5});
    auto* r = box->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Create(MeshBuilder::Box({1, 1, 1}));
    r->SetMaterial(Material::Create(ShaderKind::Lit));
    r->material()->mainTexture = Texture::Create(8, 8, {0, 1, 0, 1});
    for (int i = 0; i < 5; ++i) world.Frame(1 / 60.0f);
    EXPECT_EQ(r->mesh->gpu().context, 0u);
    EXPECT_EQ(r->mesh->gpu().vao, 0u);
    EXPECT_EQ(r->material()->mainTexture->gpu().name, 0u);
    EXPECT_EQ(gl::CurrentContextSerial(), 0u);
}

}  // namespace
}  // namespace engine
