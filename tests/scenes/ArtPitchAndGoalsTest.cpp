// The pitch art follows each stadium's field, and the goal art stands where
// the stadium scene puts the goals' colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/Enclosure.h"
#include "scenes/art/GoalArt.h"
#include "scenes/art/PitchArt.h"
#include "tests/scenes/ArtSceneBits.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/GamePrinters.h"
#include "tests/support/ParamName.h"

namespace toop::art {
namespace {

class ArtPitchTest : public ::testing::TestWithParam<StadiumLayout> {};

TEST_P(ArtPitchTest, MarkingsFollowTheField) {
    const StadiumLayout& L = GetParam();
    const PitchMarkings m = MarkingsFor(L);
    const float hx = L.fieldSize.x, hz = L.fieldSize.z, hw = m.lineWidth / 2, px = 0.04f;
    auto on = [&](float x, float z) { return MarkingCoverage(m, x, z, px) > 0.99f; };
    auto off = [&](float x, float z) { return MarkingCoverage(m, x, z, px) < 0.01f; };
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            // The outer lines are centred on the field's edges, square at the corners.
            EXPECT_TRUE(on(sx * hx, sz * 0.5f * hz)) << L.sceneName;
            EXPECT_TRUE(on(sx * 0.5f * hx, sz * hz)) << L.sceneName;
            EXPECT_TRUE(on(sx * (hx + hw * 0.4f), sz * (hz + hw * 0.4f))) << L.sceneName;
            EXPECT_TRUE(off(sx * (hx + hw + px), 0)) << L.sceneName;
            EXPECT_TRUE(off(0, sz * (hz + hw + px))) << L.sceneName;
            // The halfway line and the centre circle.
            EXPECT_TRUE(on(0, sz * 0.5f * hz));
            const float c = m.centreCircleRadius * 0.7071f;
            EXPECT_TRUE(on(sx * c, sz * c));
            // The goal areas reach goalAreaRadius into the pitch from each goal centre.
            const float r = L.goalAreaRadius;
            EXPECT_TRUE(on(sx * (hx - r), 0)) << L.sceneName;
            EXPECT_TRUE(on(sx * (hx - r * 0.7071f), sz * r * 0.7071f)) << L.sceneName;
            EXPECT_TRUE(off(sx * (hx - r - hw - px), 0)) << L.sceneName;
            EXPECT_TRUE(off(sx * (hx - r + hw + px), sz * 0.3f)) << L.sceneName;
            // Nothing between the areas, and nothing of them beyond the goal line.
            EXPECT_TRUE(off(sx * 0.5f * hx, sz * 0.5f * hz)) << L.sceneName;
            EXPECT_TRUE(off(sx * (hx + r * 0.5f), sz * r * 0.5f)) << L.sceneName;
        }
    // The spots, filled, and soft only over the pixel at their rim.
    EXPECT_TRUE(on(0, 0));
    EXPECT_TRUE(on(hx - m.penaltySpotDistance, 0));
    const float rim = MarkingCoverage(m, hx - m.penaltySpotDistance + m.spotRadius, 0, px);
    EXPECT_NEAR(rim, 0.5f, 0.01f);
    EXPECT_GT(m.centreCircleRadius, 0.2f * L.fieldSize.z);
    EXPECT_LT(m.centreCircleRadius + hw, L.fieldSize.x - L.goalAreaRadius);
}

TEST_P(ArtPitchTest, FloorCoversTheEnclosureAndTakesItsOwnPicture) {
    const StadiumLayout& L = GetParam();
    engine::World w;
    w.log.echo = false;
    testing::CameraView view = testing::MatchCameraViews().front();
    StadiumArtObjects art = testing::BuildArtStadium(w, L, view);
    ASSERT_TRUE(art.floor);
    EXPECT_EQ(art.floor->name, "CourtFloor");
    EXPECT_EQ(art.floor->transform().parent()->gameObject().name, "Court");
    auto* r = art.floor->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(r && r->mesh);
    const engine::Bounds b = r->mesh->bounds();
    // The floor reaches the boards and the backs of the nets.
    EXPECT_GE(b.extents.x, EnclosureInnerExtent(L).x);
    EXPECT_GE(b.extents.z, EnclosureInnerExtent(L).y);

    // Two floors given pictures never share a material; the picture is a
    // quarter of the pitch, mirrored, its lines where the field's are.
    engine::GameObject* other = w.CreateGameObject("Other");
    auto* r2 = other->AddComponent<engine::MeshRenderer>();
    r2->mesh = r->mesh;
    r2->SetMaterial(r->materials[0]);
    const engine::Color light{0.9f, 0.85f, 1.2f, 1};
    ASSERT_TRUE(ApplyPitchTexture(art.floor, L, "Floor4", light));
    ASSERT_TRUE(ApplyPitchTexture(other, L, "Floor2", light));
    EXPECT_NE(r->material(), r2->material());
    const auto picture = r->material()->mainTexture;
    ASSERT_TRUE(picture);
    EXPECT_NE(picture, r2->material()->mainTexture);
    EXPECT_FALSE(picture->made()) << "painted before it is drawn";
    EXPECT_EQ(r->material()->textureScale, (engine::Vector2{2, 2}));
    const engine::Vector2 half = PitchSurfaceSize(L) * 0.5f;
    auto pixelAt = [&](float x, float z) {  // x, z >= 0: u = 0 is the pitch's end
        return picture->GetPixel(static_cast<int>((1 - x / half.x) * picture->width()),
                                 static_cast<int>((1 - z / half.y) * picture->height()));
    };
    auto seen = [&](engine::Color c) {
        const engine::Color tint = r->material()->color;
        return engine::Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, 1};
    };
    // A line reads white #F7F7F2 in the ground's light, whatever that light.
    const engine::Color line = seen(pixelAt(0.01f, L.fieldSize.z * 0.5f));
    EXPECT_NEAR(line.r, 0xF7 / 255.0f, 0.02f);
    EXPECT_NEAR(line.g, 0xF7 / 255.0f, 0.02f);
    EXPECT_NEAR(line.b, 0xF2 / 255.0f, 0.02f);
    EXPECT_EQ(picture->wrap, engine::WrapMode::Mirror);  // known once painted
    // The grass between is the floor's tile in that light.
    const engine::Color floor = seen(pixelAt(L.fieldSize.x * 0.5f, L.fieldSize.z * 0.5f));
    EXPECT_LT(floor.r + floor.g + floor.b, line.r + line.g + line.b - 0.5f);

    // A name that is no floor leaves the pitch as it was and says so.
    EXPECT_FALSE(ApplyPitchTexture(art.floor, L, "Floor9", light));
    EXPECT_EQ(r->material()->mainTexture, picture);
}

INSTANTIATE_TEST_SUITE_P(Stadiums, ArtPitchTest, ::testing::ValuesIn(StadiumLayouts()),
                         [](const auto& info) { return info.param.sceneName; });

// The goal art against the colliders of the real stadium scene.
class ArtGoalsTest : public toop::testing::MatchFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ArtGoalsTest, GoalArtStandsOnTheGoalColliders) {
    StartMatch({}, GetParam());
    const StadiumLayout* L = FindStadiumLayout(GetParam());
    ASSERT_TRUE(L);
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* goalObj = world().Find(side < 0 ? "Goal1" : "Goal2");
        ASSERT_TRUE(goalObj) << GetParam();
        engine::Transform* goal = &goalObj->transform();
        for (const GoalPiece& piece : GoalPieces(*L, side)) {
            engine::Transform* t = goal->Find(piece.name);
            ASSERT_TRUE(t) << piece.name;
            auto* box = t->gameObject().GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(box) << piece.name;
            const engine::Vector3 c = t->position() + box->center;
            EXPECT_NEAR(c.x, piece.center.x, 1e-4f) << piece.name;
            EXPECT_NEAR(c.y, piece.center.y, 1e-4f) << piece.name;
            EXPECT_NEAR(c.z, piece.center.z, 1e-4f) << piece.name;
            EXPECT_NEAR(box->size.x, piece.size.x, 1e-4f) << piece.name;
            EXPECT_NEAR(box->size.y, piece.size.y, 1e-4f) << piece.name;
            EXPECT_NEAR(box->size.z, piece.size.z, 1e-4f) << piece.name;
        }
    }
    // The frame drawn around those pieces: posts on the line, the net's back at the goal's depth.
    engine::GameObject* holder = world().CreateGameObject("ArtHolder");
    BuildGoals(world(), *L, &holder->transform());
    for (float side : {-1.0f, 1.0f}) {
        engine::Transform* art = holder->transform().Find(side < 0 ? "Goal1Art" : "Goal2Art");
        ASSERT_TRUE(art);
        const engine::Bounds b = art->gameObject().GetComponent<engine::MeshRenderer>()->worldBounds();
        // Posts 0.066 thick round the colliders' centres, the back frame 0.035.
        const float x = side * L->fieldSize.x, back = x + side * L->goalDepth;
        const float lineSide = x - side * 0.066f, backSide = back + side * 0.035f;
        EXPECT_NEAR(std::min(lineSide, backSide), b.min().x, 0.01f);
        EXPECT_NEAR(std::max(lineSide, backSide), b.max().x, 0.01f);
        EXPECT_NEAR(b.max().z, L->goalHalfWidth + 0.06f + 0.066f, 0.01f);
        EXPECT_NEAR(b.min().z, -(L->goalHalfWidth + 0.06f + 0.066f), 0.01f);
        EXPECT_NEAR(b.max().y, L->goalHeight + 0.06f + 0.066f, 0.01f);
        EXPECT_NEAR(b.min().y, 0, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Stadiums, ArtGoalsTest, ::testing::Values("Court1", "Court2", "Court3"),
                         testnames::ParamName());

}  // namespace
}  // namespace toop::art
