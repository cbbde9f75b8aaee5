// The art's models on bare worlds, headless: the balls, the footballer body
// on its rig, the ground markers and the effects.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "footballers/PlayerDirectionArrow.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/IndicatorArt.h"
#include "scenes/art/KitArt.h"
#include "tests/scenes/ArtSceneBits.h"

namespace toop::art {
namespace {

class ArtModelsTest : public ::testing::Test {
protected:
    engine::World world;
    void SetUp() override { world.log.echo = false; }
    void Run(float seconds) {
        // Rounded to the nearest frame, so that a run of 1/60 s is one frame even if the product
        // falls just below 1.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Frame(1 / 60.0f);
    }
    // A ball as the ball templates make it: collider, "Shadow" and "Trail" children.
    engine::GameObject* TemplateBall(float radius) {
        // AddBallLook dresses the children it finds under these names and takes the size from the
        // collider, so all three must exist before it is called.
        engine::GameObject* ball = world.CreateGameObject("Ball");
        ball->AddComponent<engine::SphereCollider>()->radius = radius;
        world.CreateGameObject("Shadow", &ball->transform());
        world.CreateGameObject("Trail", &ball->transform());
        return ball;
    }
};

TEST_F(ArtModelsTest, TheFourBallsLookDifferentAndFitTheirCollider) {
    std::set<std::vector<std::tuple<float, float, float>>> looks;
    for (int i = 0; i < 4; ++i) {
        engine::MeshData m = BuildBallMesh(i, 0.25f);
        std::vector<std::tuple<float, float, float>> colours;
        // Takes one vertex in three and keeps the order, so the list describes both the colours
        // and where they lie on the ball.
        for (size_t v = 0; v < m.vertices.size(); v += 3)
            colours.emplace_back(m.vertices[v].color.r, m.vertices[v].color.g, m.vertices[v].color.b);
        EXPECT_GE(std::set(colours.begin(), colours.end()).size(), 2u) << "ball " << i << " has no panels";
        // The whole list is compared, not just its set of colours: two balls in the same colours
        // still count as different if their panels are laid out differently.
        looks.insert(colours);
    }
    EXPECT_EQ(looks.size(), 4u);

    // The radius differs from the 0.25 used above, so a model of fixed size would not pass.
    engine::GameObject* ball = TemplateBall(0.26f);
    AddBallLook(world, ball, 2);
    engine::Transform* model = ball->transform().Find("BallModel");
    ASSERT_TRUE(model);
    // The extents are half the size of the box, so on a ball they are its radius. The tolerance
    // leaves room for flat faces that stay slightly inside the sphere.
    EXPECT_NEAR(model->gameObject().GetComponent<engine::MeshRenderer>()->mesh->bounds().extents.x, 0.26f,
                0.01f);
    EXPECT_TRUE(ball->transform().Find("Shadow")->gameObject().GetComponent<engine::BlobShadow>());
    EXPECT_TRUE(ball->transform().Find("Trail")->gameObject().GetComponent<engine::TrailRenderer>());
}

TEST_F(ArtModelsTest, BodyPartsHangOnTheRigAndFollowThePose) {
    // The hair templates come first, because the footballer built next asks for Hair2 by name.
    RegisterHairTemplates(world);
    engine::GameObject* root = testing::BuildArtFootballer(world, testing::Kit("#1D4ED8", "#FFFFFF", "plain"),
                                                           "Skin3", "Hair2", false, {0, 0, 0}, 0);
    engine::Transform* model = root->transform().Find("Model");
    engine::Transform* shin = model->Find("LeftLowerLeg");
    // Find searches below the direct children: the part is found from the model although its
    // parent is the shin.
    engine::Transform* part = model->Find("LeftLowerLegPart");
    ASSERT_TRUE(shin && part);
    EXPECT_EQ(part->parent(), shin);
    // Every part has the two slots, skin then kit.
    std::vector<engine::MeshRenderer*> parts;
    model->gameObject().GetComponentsInChildren(parts);
    int bodyParts = 0;
    // The name must be longer than the four letters of the ending, so an object called just Part
    // is not counted as a part of the body.
    for (auto* r : parts)
        if (r->gameObject().name.size() > 4 && r->gameObject().name.ends_with("Part")) {
            ++bodyParts;
            EXPECT_EQ(r->mesh->data().subMeshCount(), 2) << r->gameObject().name;
        }
    // The exact count catches a bone left without its part, which the loop alone would pass over.
    EXPECT_EQ(bodyParts, 17);

    Run(0.05f);  // the look takes the body's materials before the first frame
    auto* r = part->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_EQ(r->materials.size(), 2u);
    // Slot 0 takes the skin and slot 1 the kit, in the order of the mesh's submeshes. Swapped, the
    // face would wear the shirt's texture.
    EXPECT_EQ(r->materials[0]->mainTexture, engine::TextureLibrary::Get("Skin3"));
    EXPECT_EQ(r->materials[1]->mainTexture,
              engine::TextureLibrary::Get(KitTextureName(testing::Kit("#1D4ED8", "#FFFFFF", "plain"))));

    // A bent knee moves the sock with the shin.
    const engine::Vector3 before = r->worldBounds().center;
    // No frame runs between the two readings, so the bounds must follow from the bone's current
    // pose through the parent link and not from a value stored in the last frame.
    shin->SetLocalRotation(engine::Quaternion::AngleAxis(80, {1, 0, 0}));
    EXPECT_GT((r->worldBounds().center - before).magnitude(), 0.1f);

    // A new kit on the body shows in the same frame's end.
    auto* body = model->Find("Body")->gameObject().GetComponent<Gameplay::BodyMaterials>();
    // Only the body's material list is changed here. The renderers of the parts are not touched,
    // so the look has to notice the change and pass it on to slot 1.
    body->materials[Gameplay::BodyMaterials::kShirt] = testing::Kit("#D62828", "#141414", "stripes");
    Run(1 / 60.0f);
    EXPECT_EQ(r->materials[1]->mainTexture,
              engine::TextureLibrary::Get(KitTextureName(testing::Kit("#D62828", "#141414", "stripes"))));
    // The hair sits on the head.
    engine::Transform* hair = model->Find("HairPosition/Hair2");
    ASSERT_TRUE(hair);
    EXPECT_GT(hair->position().y, 1.7f);
}

TEST_F(ArtModelsTest, OnlyTheKeeperWearsGloves) {
    auto usesGloveUv = [](const engine::MeshData& m) {
        // Submesh 1 is the kit. Only its own range of indices is walked, since the skin shares the
        // vertex list and must not count as a glove.
        const engine::SubMesh kit = m.GetSubMesh(1);
        for (uint32_t i = kit.firstIndex; i < kit.firstIndex + kit.indexCount; ++i)
            if (m.vertices[m.indices[i]].uv == KitUv::kGlove) return true;
        return false;
    };
    for (const char* hand : {"LeftHand", "RightHand"}) {
        EXPECT_TRUE(usesGloveUv(BuildBodyPart(hand, true))) << hand;
        EXPECT_FALSE(usesGloveUv(BuildBodyPart(hand, false))) << hand;
    }
    // An unknown bone gives an empty mesh, not a failure, so a caller can test for vertices.
    EXPECT_TRUE(BuildBodyPart("NoSuchBone", false).vertices.empty());
}

TEST_F(ArtModelsTest, ChargeBarTakesTheArrowsTint) {
    engine::GameObject* arrowObj = world.CreateGameObject("PlayerIndicatorArrow");
    auto* arrow = arrowObj->AddComponent<Gameplay::PlayerDirectionArrow>();
    engine::GameObject* bar = world.CreateGameObject("PowerBase", &arrowObj->transform());
    // The bar's object is moved 0.6 forward, yet the bounds below start at 0 because they are
    // measured in the mesh's own space.
    bar->transform().SetLocalPosition({0, 0, 0.6f});
    arrow->m_PowerBase = &bar->transform();
    AddIndicatorLook(world, arrowObj, IndicatorKind::Arrow);
    auto* barRenderer = bar->transform().Find("ChargeBar")->gameObject().GetComponent<engine::MeshRenderer>();
    // The bar starts at its object and is one unit long, so the arrow's scale sets its length.
    EXPECT_NEAR(barRenderer->mesh->bounds().min().z, 0, 1e-4f);
    EXPECT_NEAR(barRenderer->mesh->bounds().max().z, 1, 1e-4f);
    for (float power : {0.0f, 0.5f, 1.0f}) {
        // SetPower settles the arrow's tint, and the frame after it carries the tint over to the
        // bar's material. Without that frame the check would see the colour of the power before.
        arrow->SetPower(power);
        Run(1 / 60.0f);
        EXPECT_EQ(barRenderer->material()->GetColor("_TintColor"), arrow->m_PowerBaseTint) << power;
    }
    // The other markers are a single renderer each. They need the tint colour so that code can
    // recolour them, and a transparent material so that they blend with the ground.
    for (IndicatorKind k : {IndicatorKind::OwnerRing, IndicatorKind::TargetRing, IndicatorKind::TargetLine}) {
        engine::GameObject* m = world.CreateGameObject("Marker");
        AddIndicatorLook(world, m, k);
        std::vector<engine::MeshRenderer*> rs;
        m->GetComponentsInChildren(rs);
        ASSERT_EQ(rs.size(), 1u);
        EXPECT_TRUE(rs[0]->material()->HasColor("_TintColor"));
        EXPECT_TRUE(rs[0]->material()->transparent());
    }
}

// Each effect shows at once (or soon) and is over before its object is destroyed.
TEST_F(ArtModelsTest, EffectsPlayAndEndWithinTheirObjectsLife) {
    struct Case {
        const char* name;
        // The effects share this signature, so one loop can build and time them all.
        void (*add)(engine::World&, engine::GameObject*);
        float life;  // seconds before the ball or the goal destroys the effect
    };
    const Case cases[] = {
        {"kick", AddKickEffect, 2}, {"bounce", AddBounceEffect, 2}, {"goal", AddGoalEffect, 4}};
    for (const Case& c : cases) {
        engine::GameObject* fx = world.CreateGameObject(c.name);
        c.add(world, fx);
        std::vector<engine::ParticleSystem*> systems;
        fx->GetComponentsInChildren(systems);
        ASSERT_FALSE(systems.empty()) << c.name;
        int peak = 0;
        // Stops 0.05 s short of the object's life, at about 1.95 s for the kick, so the check that
        // all systems have ended comes just before the effect would be destroyed.
        for (float t = 0; t < c.life - 0.05f; t += 1 / 60.0f) {
            world.Frame(1 / 60.0f);
            int alive = 0;
            for (auto* ps : systems) alive += ps->particleCount();
            // The highest count of the whole run is kept, because a system may start late and must
            // have none left at the end.
            peak = std::max(peak, alive);
        }
        EXPECT_GT(peak, 0) << c.name;
        for (auto* ps : systems) EXPECT_FALSE(ps->isAlive()) << c.name << " still going when destroyed";
        // Removed before the next case, so that only one effect at a time is in the world.
        world.Destroy(fx);
    }
}

// Without a window nothing reaches the GPU: every mesh and texture the art
// made is still CPU-only after frames have run.
TEST_F(ArtModelsTest, WholeStadiumBuildsAndRunsHeadless) {
    RegisterHairTemplates(world);
    // Takes the last layout and the first camera view; together with the keeper, ball and effects
    // this puts the different kinds of art in one world.
    testing::BuildArtStadium(world, StadiumLayouts().back(), testing::MatchCameraViews().front());
    testing::BuildArtFootballer(world, testing::Kit("#F77F00", "#141414", "stripes"), "Skin1", "Hair5", true,
                                {3, 0, 0});
    engine::GameObject* ball = TemplateBall(0.25f);
    AddBallLook(world, ball, 3);
    AddGoalEffect(world, world.CreateGameObject("GoalEffect"));
    AddLandingMarkerLook(world, world.CreateGameObject("LandPoint"));
    Run(0.5f);
    std::vector<engine::MeshRenderer*> renderers;
    int meshes = 0;
    for (engine::GameObject* root : world.RootObjects()) {
        renderers.clear();
        // The second argument includes inactive objects, so something hidden at this moment is
        // checked as well.
        root->GetComponentsInChildren(renderers, true);
        for (auto* r : renderers) {
            ++meshes;
            // A context of 0 means that no GPU context has taken the mesh yet.
            EXPECT_EQ(r->mesh->gpu().context, 0u) << r->gameObject().name;
            for (auto& m : r->materials) {
                // A slot may be empty or a material may have no texture, and neither has anything
                // to upload.
                if (m && m->mainTexture) {
                    EXPECT_EQ(m->mainTexture->gpu().context, 0u) << r->gameObject().name;
                }
            }
        }
    }
    // Without this count the loops would also pass on a world where nothing was built.
    EXPECT_GT(meshes, 30);
}

}  // namespace
}  // namespace toop::art
