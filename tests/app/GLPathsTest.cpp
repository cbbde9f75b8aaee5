// The same moment of a match drawn with desktop OpenGL and with OpenGL ES:
// the two frames agree but for rounding. Skipped without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/GLWindow.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/Pixels.h"

namespace {

// Seconds of a seeded demo match into open play, drawn at their end with its
// interface (score panel, clock, name tag) over the 3D scene.
engine::Image MatchFrame(engine::GLApi api, std::string& error) {
    shots::GLWindow gl;
    if (!gl.Open(error, 1280, 720, false, api)) return {};
    toop::Options o = sessions::Headless(
        "Court1", sessions::FreshTestDir(std::string("toop-gl-") + engine::GLApiName(api)));
    o.demo = true;
    o.fullPresentation = true;  // poses, looks and particles, as a window shows them
    auto session = sessions::Start(o);
    if (!session) return {};
    // Drawing does not change the game, so only the last frames are drawn (the
    // first of them uploads the meshes and textures).
    for (int i = 0; i < 297; ++i) session->Frame(1.0f / 60);
    gl.Draw(session->world());
    for (int i = 0; i < 3; ++i) session->Frame(1.0f / 60);
    engine::Image img;
    EXPECT_TRUE(gl.renderer->ReadPixels(img));
    gl.Shot(std::string("match-") + engine::GLApiName(api) + ".png", shots::ShotDir("TOOP_ART_SHOTS"));
    shots::GLWindow::Stop(session->world());
    return img;
}

TEST(GLPaths, AMatchFrameOnDesktopGLAndOnESAgreeWithinRounding) {
    std::string error;
    const engine::Image desktop = MatchFrame(engine::GLApi::Desktop, error);
    if (desktop.width == 0) GTEST_SKIP() << error;
    const engine::Image es = MatchFrame(engine::GLApi::Es, error);
    if (es.width == 0) GTEST_SKIP() << error;
    ASSERT_EQ(es.width, desktop.width);
    ASSERT_EQ(es.height, desktop.height);
    // Precision differs (the interface's mediump on ES), so channels may move by
    // a step or two; a pass or a state that one path lost would move whole areas.
    constexpr int kRounding = 3;
    size_t differing = 0, sum = 0;
    int worst = 0;
    for (size_t i = 0; i < desktop.rgba.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(desktop.rgba[i + c] - es.rgba[i + c]));
        differing += d > kRounding;
        sum += d;
        worst = std::max(worst, d);
    }
    const size_t pixels = desktop.rgba.size() / 4;
    EXPECT_LT(differing, pixels / 1000)
        << "pixels off by more than " << kRounding << " (worst " << worst << ")";
    EXPECT_LT(static_cast<double>(sum) / pixels, 0.5) << "mean difference per pixel";
    // And the frame is a match, not two equally blank pictures.
    const engine::Color grass = shots::Mean(es, shots::FromFractions(es, 0.3f, 0.55f, 0.7f, 0.75f));
    EXPECT_GT(grass.g, grass.r + 0.1f);
}

}  // namespace
