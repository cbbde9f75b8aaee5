// Camera projection: what game code computes with WorldToScreenPoint must be
// where the GPU puts the point, and rays must come back through it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    World world;
    Camera* camera = nullptr;

    void SetUp() override {
        world.log.echo = false;
        GameObject* go = world.CreateGameObject("Cam");
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = 40;
        camera->SetScreenSize(1280, 720);
        // The match camera's pose: above the -z touch line, looking down towards +z.
        float a = 47.5f * kDeg2Rad;
        Vector3 d{0, std::sin(a), -std::cos(a)};
        go->transform().SetPosition(d * 40);
        go->transform().SetRotation(Quaternion::LookRotation(-d));
    }
    Vector3 eye() const { return camera->transform().position(); }
    Vector3 forward() const { return camera->transform().forward(); }
};

TEST_F(RenderCameraTest, PointOnTheViewAxisMapsToTheScreenCentreAtItsDistance) {
    for (float dist : {1.0f, 40.0f, 250.0f}) {
        Vector3 s = camera->WorldToScreenPoint(eye() + forward() * dist);
        EXPECT_NEAR(s.x, 640, 1e-2) << dist;
        EXPECT_NEAR(s.y, 360, 1e-2) << dist;
        EXPECT_NEAR(s.z, dist, 1e-3 * dist) << dist;
    }
    // The followed point itself (the pitch centre) is 40 units in front.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).z, 40, 1e-3);
}

TEST_F(RenderCameraTest, PointBehindTheCameraHasNegativeDepth) {
    EXPECT_LT(camera->WorldToScreenPoint(eye() - forward() * 5).z, 0);
    EXPECT_NEAR(camera->WorldToScreenPoint(eye() - forward() * 5).z, -5, 1e-4);
}

TEST_F(RenderCameraTest, ScreenAxesPointRightAndUpWithTheOriginBottomLeft) {
    Transform& t = camera->transform();
    struct Case {
        const char* name;
        Vector3 offset;
        int dx, dy;
    };  // expected signs from the centre
    const Case cases[] = {{"right", t.right(), 1, 0},
                          {"left", -t.right(), -1, 0},
                          {"up", t.up(), 0, 1},
                          {"down", -t.up(), 0, -1}};
    for (const Case& c : cases) {
        Vector3 s = camera->WorldToScreenPoint(eye() + forward() * 20 + c.offset);
        auto sign = [](float v) { return std::fabs(v) < 1e-2f ? 0 : v > 0 ? 1 : -1; };
        EXPECT_EQ(sign(s.x - 640), c.dx) << c.name;
        EXPECT_EQ(sign(s.y - 360), c.dy) << c.name;
    }
    // The +x goal is on the right of the screen, the near touch line low.
    EXPECT_GT(camera->WorldToScreenPoint({20, 0, 0}).x, 640);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -12}).y, 360);
}

TEST_F(RenderCameraTest, EdgeOfTheFieldOfViewMapsToTheTopOfTheScreen) {
    Transform& t = camera->transform();
    float half = 20 * kDeg2Rad;
    Vector3 p = eye() + (forward() * std::cos(half) + t.up() * std::sin(half)) * 10;
    EXPECT_NEAR(camera->WorldToScreenPoint(p).y, 720, 0.05);
    EXPECT_NEAR(camera->WorldToScreenPoint(p).x, 640, 0.05);
}

TEST_F(RenderCameraTest, ProjectionMatricesAgreeWithWorldToScreenPoint) {
    // The GPU path (projection * view, then the viewport) and the CPU path must agree.
    Matrix4 vp = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const Vector3 points[] = {{0, 0, 0}, {20, 0, 12.5f}, {-20, 2, -12.5f}, {3, 5, 1}};
    for (Vector3 p : points) {
        Vector3 ndc = vp.MultiplyPoint(p);
        Vector3 s = camera->WorldToScreenPoint(p);
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280, s.x, 0.05) << p.x << "," << p.y << "," << p.z;
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720, s.y, 0.05);
        EXPECT_GT(ndc.z, -1);
        EXPECT_LT(ndc.z, 1);
    }
}

TEST_F(RenderCameraTest, RayThroughAProjectedPixelPassesThroughThePoint) {
    const Vector3 points[] = {{0, 0, 0}, {18, 0, 11}, {-15, 3, -9}};
    for (Vector3 p : points) {
        Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(p));
        EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5);
        Vector3 toP = p - ray.origin;
        float along = Dot(toP, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_LT((ray.GetPoint(along) - p).magnitude(), 1e-3 * toP.magnitude());
        // The ray starts on the near plane.
        EXPECT_NEAR(Dot(ray.origin - eye(), forward()), camera->nearClipPlane, 1e-4);
    }
}

TEST_F(RenderCameraTest, ViewportRectOffsetsScreenPoints) {
    camera->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
    Vector3 s = camera->WorldToScreenPoint(eye() + forward() * 10);
    EXPECT_NEAR(s.x, 960, 1e-2);
    EXPECT_NEAR(s.y, 360, 1e-2);
    EXPECT_NEAR(camera->aspect(), 640.0f / 720.0f, 1e-6);
}

TEST(RenderCameraMain, FindsTheEnabledCameraTaggedMainCamera) {
    World world;
    world.log.echo = false;
    EXPECT_EQ(Camera::main(world), nullptr);
    GameObject* other = world.CreateGameObject("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), nullptr) << "an untagged camera is not the main one";
    GameObject* go = world.CreateGameObject("Main");
    go->tag = "MainCamera";
    Camera* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    cam->SetEnabled(true);
    go->SetActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace engine
