// The art under a real display (Xvfb in CI): each stadium seen from the match
// camera, drawn by the GL renderer. The frames are kept as PNGs (in
// $TOOP_ART_SHOTS when set) for judging by eye. Skipped without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "footballers/PlayerDirectionArrow.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/GalleryStadium.h"
#include "scenes/art/IndicatorArt.h"
#include "scenes/art/StadiumArt.h"
#include "tests/scenes/ArtSceneBits.h"
#include "tests/support/GLWindow.h"
#include "tests/support/Pixels.h"

namespace toop::art {
namespace {

class ArtScreenshotTest : public ::testing::Test {
protected:
    shots::GLWindow gl;

    void SetUp() override {
        std::string error;
        if (!gl.Open(error)) GTEST_SKIP() << error;
    }
    // Renders a few frames of the scene alone and returns the screenshot.
    engine::Image Shoot(engine::World& world, const std::string& name, int frames = 3) {
        gl.Draw(world, false);
        for (int i = 0; i < frames; ++i) world.Frame(1 / 60.0f);
        engine::Image img = gl.Shot(name, shots::ShotDir("TOOP_ART_SHOTS"));
        shots::GLWindow::Stop(world);
        return img;
    }
    static engine::Color At(const engine::Image& img, float fx, float fy) {  // fractions, origin top left
        return shots::At(img, static_cast<int>(fx * img.width), static_cast<int>(fy * img.height));
    }
};

TEST_F(ArtScreenshotTest, EachStadiumFromTheMatchCamera) {
    std::vector<engine::Color> centres;
    for (const StadiumLayout& layout : StadiumLayouts()) {
        for (const testing::CameraView& view : testing::MatchCameraViews()) {
            engine::World world;
            world.log.echo = false;
            testing::BuildArtStadium(world, layout, view);
            engine::Image img = Shoot(world, "stadium-" + layout.sceneName + "-" + view.name + ".png");
            ASSERT_EQ(img.width, gl.window->drawableWidth());
            if (std::string(view.name) == "default") {
                // The centre of the frame is the pitch: the grass of the first floor.
                engine::Color c = At(img, 0.43f, 0.62f);
                EXPECT_GT(c.g, c.r) << layout.sceneName;
                EXPECT_GT(c.g, c.b) << layout.sceneName;
            }
        }
    }
}

TEST_F(ArtScreenshotTest, FootballersCloseUp) {
    engine::World world;
    world.log.echo = false;
    RegisterHairTemplates(world);
    const StadiumLayout& layout = StadiumLayouts().front();
    testing::CameraView view{"close", 9, 22, {0, 1.0f, 0}};
    testing::BuildArtStadium(world, layout, view);
    struct Figure {
        ScriptableObjects::MaterialDesc kit;
        const char* skin;
        const char* hair;
        bool keeper;
        float x, yaw;
    };
    const Figure figures[] = {
        {testing::Kit("#D62828", "#FFFFFF", "sash"), "Skin1", "Hair1", false, -3.2f, 200},
        {testing::Kit("#F5F5F0", "#1F7A3A", "hoops"), "Skin3", "Hair4", false, -1.6f, 160},
        {testing::Kit("#2E2E2E", "#F2C500", "plain"), "Skin2", "Hair3", true, 0, 180},
        {testing::Kit("#141414", "#F2C500", "stripes"), "Skin4", "Hair5", false, 1.6f, 210},
        {testing::Kit("#48B5F0", "#0B2545", "halves"), "Skin2", "Hair6", false, 3.2f, 150},
    };
    for (const Figure& f : figures)
        testing::BuildArtFootballer(world, f.kit, f.skin, f.hair, f.keeper, {f.x, 0, 0}, f.yaw);
    // The markers as a match shows them: the owner's ring and arrow, a pass target's ring.
    engine::GameObject* ring = world.CreateGameObject("PlayerIndicator");
    ring->transform().SetPosition({-3.2f, 0.02f, 0});
    AddIndicatorLook(world, ring, IndicatorKind::OwnerRing);
    engine::GameObject* arrowObj = world.CreateGameObject("PlayerIndicatorArrow");
    arrowObj->transform().SetPosition({-3.2f, 0.02f, 0});
    arrowObj->transform().SetRotation(engine::Quaternion::AngleAxis(100, {0, 1, 0}));
    auto* arrow = arrowObj->AddComponent<Gameplay::PlayerDirectionArrow>();
    engine::GameObject* bar = world.CreateGameObject("PowerBase", &arrowObj->transform());
    bar->transform().SetLocalPosition({0, 0, 0.6f});
    arrow->m_PowerBase = &bar->transform();
    AddIndicatorLook(world, arrowObj, IndicatorKind::Arrow);
    arrow->SetPower(0.6f);
    engine::GameObject* target = world.CreateGameObject("PlayerTargetIndicator");
    target->transform().SetPosition({1.6f, 0.02f, 0});
    AddIndicatorLook(world, target, IndicatorKind::TargetRing);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* ball = world.CreateGameObject("Ball");
        ball->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        world.CreateGameObject("Shadow", &ball->transform());
        world.CreateGameObject("Trail", &ball->transform());
        AddBallLook(world, ball, i);
        ball->transform().SetPosition({-2.4f + i * 1.6f, 0.25f, -1.6f});
    }
    engine::GameObject* land = world.CreateGameObject("LandPoint");
    land->transform().SetPosition({-0.8f, 0.05f, 1.4f});
    AddLandingMarkerLook(world, land);
    engine::Image img = Shoot(world, "footballers-close.png", 30);
    // The keeper in the middle wears its dark shirt at chest height.
    engine::Color shirt = At(img, 0.5f, 0.5f);
    EXPECT_LT(Luma(shirt), 0.35f);
}

TEST_F(ArtScreenshotTest, EffectsInFlight) {
    engine::World world;
    world.log.echo = false;
    const StadiumLayout& layout = StadiumLayouts()[1];
    testing::CameraView view{"goal", 16, 30, {layout.fieldSize.x - 3, 2, 0}};
    testing::BuildArtStadium(world, layout, view);
    engine::GameObject* goal = world.CreateGameObject("GoalEffect");
    goal->transform().SetPosition({layout.fieldSize.x, 0.5f, 0});
    goal->transform().SetRotation(engine::Quaternion::LookRotation({-1, 0, 0}));
    AddGoalEffect(world, goal);
    engine::GameObject* kick = world.CreateGameObject("BallShotEffect");
    kick->transform().SetPosition({layout.fieldSize.x - 6, 0.2f, -2});
    AddKickEffect(world, kick);
    engine::Image img = Shoot(world, "effects.png", 55);
    EXPECT_EQ(img.height, gl.window->drawableHeight());
    // The goal's confetti round the goal mouth: blue and purple bits where grass alone is green.
    int confetti = 0;
    shots::EachPixel(img, shots::FromFractions(img, 0.56f, 0.3f, 0.66f, 0.75f), [&](engine::Color c) {
        if (c.b > c.g + 0.1f) ++confetti;
    });
    EXPECT_GT(confetti, 500) << "no confetti seen";
}

TEST_F(ArtScreenshotTest, TheGalleryStadiumIsTheDrawnFrameTheRightWayUp) {
    using engine::Color;
    engine::World world;
    world.log.echo = false;
    BuildGalleryStadium(world);
    world.hooks.render = [&](engine::World& w) {
        DrawGalleryOverlay(*gl.renderer);
        gl.renderer->Render(w);
    };
    for (int i = 0; i < 20; ++i) world.Frame(1 / 60.0f);

    engine::Image img = gl.Shot("gallery-stadium.png", shots::ShotDir("TOOP_ART_SHOTS"));
    EXPECT_EQ(img.width, gl.window->drawableWidth());
    EXPECT_EQ(img.height, gl.window->drawableHeight());
    std::set<uint32_t> colours;
    for (size_t i = 0; i < img.rgba.size(); i += 4 * 97)
        colours.insert(img.rgba[i] | img.rgba[i + 1] << 8 | img.rgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 50u) << "a real scene, not a cleared screen";

    // A screen point, origin bottom left, as the camera projects it.
    auto pixel = [&](engine::Vector3 screen) {
        return At(img, screen.x / img.width, 1 - screen.y / img.height);
    };
    engine::Camera* cam = engine::Camera::main(world);
    ASSERT_TRUE(cam);
    // Where the CPU projects the orange box, the GPU drew orange.
    Color box = pixel(cam->WorldToScreenPoint(world.Find("Box")->transform().position()));
    EXPECT_GT(box.r, 0.7f);
    EXPECT_GT(box.r, box.g + 0.2f);
    EXPECT_LT(box.b, 0.3f);
    // Grass away from the lines is green; the sky above the stand is the clear colour.
    Color grass = pixel(cam->WorldToScreenPoint({14, 0, 3}));
    EXPECT_GT(grass.g, grass.r + 0.15f);
    EXPECT_GT(grass.g, grass.b + 0.15f);
    Color sky = pixel({static_cast<float>(img.width - 3), static_cast<float>(img.height - 3), 0});
    EXPECT_NEAR(sky.r, cam->clearColor.r, 0.02f);
    EXPECT_NEAR(sky.b, cam->clearColor.b, 0.02f);
    // The overlay's orange charge bar sits at the bottom left (a flipped picture puts it at the top).
    float k = img.height / 900.0f;
    Color bar = pixel({100 * k, 43 * k, 0});
    EXPECT_GT(bar.r, 0.9f);
    EXPECT_NEAR(bar.g, 0.6f, 0.1f);
    EXPECT_LT(bar.b, 0.2f);
}

}  // namespace
}  // namespace toop::art
