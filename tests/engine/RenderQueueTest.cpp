// What a frame draws and in which order: opaque front to back, transparent
// back to front, nothing hidden, disabled, on a layer the camera skips or
// wholly outside its view.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture for each test, so no object, camera or light carries over from
// one test to the next. The box and the two materials are shared by the renderers that At makes
// within a test.
class RenderQueueTest : public ::testing::Test {
protected:
    World world;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> box = Mesh::Create(MeshBuilder::Box({1, 1, 1}));
    std::shared_ptr<Material> opaque = Material::Create(ShaderKind::Lit);
    std::shared_ptr<Material> glass = Material::Create(ShaderKind::TransparentUnlit);

    void SetUp() override {
        world.log.echo = false;
        GameObject* cam = world.CreateGameObject("Cam");
        camera = cam->AddComponent<Camera>();  // at the origin, looking along +z
    }
    // Puts a box on the camera's axis, so z is its distance from the eye at the origin and thus
    // its sort key. The renderer is returned so that a test can change its sorting order, mesh or
    // materials before the queue is built.
    MeshRenderer* At(const std::string& name, float z, std::shared_ptr<Material> m,
                     Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition({0, 0, z});
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->SetMaterial(std::move(m));
        return r;
    }
    // Turns a draw list into the names of the owning objects, so a test can compare the order as
    // plain text. An item that is neither a mesh nor a trail is read as particles, so a new kind
    // of item needs its own branch here.
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& i : items)
            out.push_back(i.kind == DrawItem::Kind::Mesh    ? i.mesh->gameObject().name
                          : i.kind == DrawItem::Kind::Trail ? i.trail->gameObject().name
                                                            : i.particles->gameObject().name);
        return out;
    }
};

// The objects are created out of order, so creation order cannot pass for sorting. Opaque depths
// 30, 5, 12 must come out as 5, 12, 30, and glass depths 6, 40, 20 as 40, 20, 6.
TEST_F(RenderQueueTest, OpaqueFrontToBackTransparentBackToFront) {
    At("far", 30, opaque);
    At("near", 5, opaque);
    At("mid", 12, opaque);
    At("glassNear", 6, glass);
    At("glassFar", 40, glass);
    At("glassMid", 20, glass);
    CameraQueue q = BuildQueue(CollectScene(world), *camera);
    EXPECT_EQ(Names(q.opaque), (std::vector<std::string>{"near", "mid", "far"}));
    EXPECT_EQ(Names(q.transparent), (std::vector<std::string>{"glassFar", "glassMid", "glassNear"}));
}

// Particles, meshes and trails share one transparent list, sorted by depth across the kinds:
// sparks at 20, glass at 10, then the trail.
TEST_F(RenderQueueTest, EffectsSortWithTransparentMeshes) {
    At("glass", 10, glass);
    GameObject* fx = world.CreateGameObject("sparks");
    // The object is placed before the particle system is added, because the burst happens on Awake
    // and should start at z = 20.
    fx->transform().SetPosition({0, 0, 20});
    world.BeginBuild();
    fx->AddComponent<ParticleSystem>();  // bursts on Awake
    world.EndBuild();
    GameObject* ball = world.CreateGameObject("trail");
    auto* trail = ball->AddComponent<TrailRenderer>();
    // The trail's object is never moved; the sample gives the trail a point at z = 5, nearer than
    // the glass at 10.
    trail->Sample({0, 0, 5}, 0);
    CameraQueue q = BuildQueue(CollectScene(world), *camera);
    EXPECT_EQ(Names(q.transparent), (std::vector<std::string>{"sparks", "glass", "trail"}));
}

// Each case first proves that the object is drawn and only then hides it, so the empty list
// afterwards can be put down to that one change.
TEST_F(RenderQueueTest, HiddenThingsAreNotDrawn) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer*)> hide;
    };
    const Case cases[] = {
        {"renderer disabled", [](MeshRenderer* r) { r->SetEnabled(false); }},
        {"object inactive", [](MeshRenderer* r) { r->gameObject().SetActive(false); }},
        {"parent inactive", [](MeshRenderer* r) { r->transform().parent()->gameObject().SetActive(false); }},
        {"no mesh", [](MeshRenderer* r) { r->mesh = nullptr; }},
        {"layer not drawn by the camera", [](MeshRenderer* r) { r->gameObject().layer = 5; }},
    };
    // Clears bit 5 and leaves the other layer bits set. It holds for all the cases, but only the
    // last one moves its object to layer 5.
    camera->cullingMask = ~(1u << 5);
    for (const Case& c : cases) {
        GameObject* parent = world.CreateGameObject("parent");
        // The child hangs under a parent in every case, because the "parent inactive" case reaches
        // it through transform().parent().
        MeshRenderer* r = At(c.name, 10, opaque, &parent->transform());
        EXPECT_EQ(BuildQueue(CollectScene(world), *camera).opaque.size(), 1u) << c.name;
        c.hide(r);
        EXPECT_TRUE(BuildQueue(CollectScene(world), *camera).opaque.empty()) << c.name;
        world.Destroy(parent);
        world.Frame(0.01f);
    }
}

// One renderer can feed both lists: its first sub-mesh keeps the opaque material set by At, while
// the second gets glass.
TEST_F(RenderQueueTest, EachSubMeshIsDrawnWithItsOwnMaterial) {
    MeshData two;
    two.Append(MeshBuilder::Box({1, 1, 1}), Matrix4::Identity(), true);
    two.Append(MeshBuilder::Sphere(0.5f, 0), Matrix4::Translate({0, 1, 0}), true);
    MeshRenderer* r = At("figure", 10, opaque);
    r->mesh = Mesh::Create(std::move(two));
    r->SetMaterial(glass, 1);
    CameraQueue q = BuildQueue(CollectScene(world), *camera);
    // These must be assertions that stop the test, since the lines below index the first item of
    // each list.
    ASSERT_EQ(q.opaque.size(), 1u);
    ASSERT_EQ(q.transparent.size(), 1u);
    EXPECT_EQ(q.opaque[0].subMesh, 0);
    EXPECT_EQ(q.transparent[0].subMesh, 1);
    // Compares addresses, so the item must refer to the very material that was set, not to an
    // equal one.
    EXPECT_EQ(q.transparent[0].material, glass.get());
}

// Sorting order outranks depth for opaque meshes. groundNear at 4 is the nearest of all, yet it
// follows far at 30 because its order is 1; within order 1, depth 4 still comes before 20.
TEST_F(RenderQueueTest, OpaqueOfAHigherSortingOrderComeAfterTheRestFrontToBackAmongThemselves) {
    At("far", 30, opaque);
    At("groundNear", 4, opaque)->sortingOrder = 1;
    At("near", 5, opaque);
    At("groundFar", 20, opaque)->sortingOrder = 1;
    At("glass", 6, glass)->sortingOrder = 1;  // blended meshes keep their own order
    At("glassFar", 40, glass);
    CameraQueue q = BuildQueue(CollectScene(world), *camera);
    EXPECT_EQ(Names(q.opaque), (std::vector<std::string>{"near", "far", "groundNear", "groundFar"}));
    EXPECT_EQ(Names(q.transparent), (std::vector<std::string>{"glassFar", "glass"}));
}

// The camera at the origin looks along +z with a 60-degree view from 0.3 to
// 1000: at z = 10 the view reaches about 5.8 to each side (square, with no
// screen).
TEST_F(RenderQueueTest, LeavesOutOnlyWhatLiesWhollyOutsideTheView) {
    struct Case {
        const char* name;
        // For a box one unit across, x = 40 with a scale of 70 spans 5 to 75, and 5 is within the
        // reach of about 5.8. With x = 7 and a scale of 4 the box spans 5 to 9, so its near side
        // is inside although its centre is not.
        Vector3 position, scale;
        bool drawn;
    } cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"behind the eye", {0, 0, -3}, {1, 1, 1}, false},
        {"far to the right", {40, 0, 10}, {1, 1, 1}, false},
        {"above the view", {0, 30, 10}, {1, 1, 1}, false},
        {"beyond the far plane", {0, 0, 1200}, {1, 1, 1}, false},
        {"centre outside, reaching in", {40, 0, 10}, {70, 1, 1}, true},
        {"straddling the eye", {0, 0, 0}, {1, 1, 1}, true},
        {"at the edge, a corner inside", {7, 0, 10}, {4, 4, 4}, true},
    };
    // All the boxes stand in the scene together, so one queue decides every case and the culled
    // count can be checked as a total.
    for (const Case& c : cases) {
        MeshRenderer* r = At(c.name, 0, opaque);
        r->transform().SetPosition(c.position);
        r->transform().SetLocalScale(c.scale);
    }
    CameraQueue q = BuildQueue(CollectScene(world), *camera);
    std::vector<std::string> drawn = Names(q.opaque);
    int left = 0;
    for (const Case& c : cases) {
        // Counting the name, instead of searching for it, also catches a box that was queued
        // twice.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), c.name), c.drawn ? 1 : 0) << c.name;
        left += c.drawn ? 0 : 1;
    }
    // Four cases are marked as not drawn, so the queue must report exactly four culled items.
    EXPECT_EQ(q.culled, left);
}

// The fixture's camera keeps its default depth, which must fall between -1 and 5. The disabled
// camera is left out, so three of the four are collected.
TEST_F(RenderQueueTest, CamerasInDepthOrderAndTheFirstEnabledLight) {
    GameObject* overlayCam = world.CreateGameObject("ui");
    overlayCam->AddComponent<Camera>()->depth = 5;
    GameObject* back = world.CreateGameObject("back");
    back->AddComponent<Camera>()->depth = -1;
    GameObject* off = world.CreateGameObject("off");
    off->AddComponent<Camera>()->SetEnabled(false);
    // Created before the sun but disabled, so picking simply the first light would fail.
    Light* dimmed = world.CreateGameObject("l1")->AddComponent<Light>();
    dimmed->SetEnabled(false);
    Light* sun = world.CreateGameObject("l2")->AddComponent<Light>();
    BlobShadow* shadow = world.CreateGameObject("s")->AddComponent<BlobShadow>();

    SceneContents s = CollectScene(world);
    ASSERT_EQ(s.cameras.size(), 3u);
    EXPECT_EQ(s.cameras[0]->gameObject().name, "back");
    EXPECT_EQ(s.cameras[1], camera);
    EXPECT_EQ(s.cameras[2]->gameObject().name, "ui");
    EXPECT_EQ(s.light, sun);
    ASSERT_EQ(BuildQueue(s, *camera).shadows.size(), 1u);
    EXPECT_EQ(BuildQueue(s, *camera).shadows[0], shadow);
}

}  // namespace
}  // namespace engine
