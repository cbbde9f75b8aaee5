// The pitch art follows each stadium's field, and the goal art stands where
// the stadium scene puts the goals' colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "scenes/Enclosure.h"
#include "scenes/art/FloorArt.h"
#include "scenes/art/GoalArt.h"
#include "scenes/art/PitchArt.h"
#include "tests/scenes/ArtSceneBits.h"
#include "tests/sim/match/MatchFixture.h"
#include "tests/support/GamePrinters.h"
#include "tests/support/ParamName.h"

namespace toop::art {
namespace {

// The vertex of `mesh` nearest to `p` in the ground plane.
float NearestGroundDistance(const engine::MeshData& mesh, engine::Vector3 p) {
    float best = 1e9f;
    for (const auto& v : mesh.vertices)
        best = std::min(best, std::hypot(v.position.x - p.x, v.position.z - p.z));
    return best;
}

class ArtPitchTest : public ::testing::TestWithParam<StadiumLayout> {};

TEST_P(ArtPitchTest, MarkingsFollowTheField) {
    const StadiumLayout& L = GetParam();
    const PitchMarkings m = MarkingsFor(L);
    const engine::MeshData mesh = BuildMarkingsMesh(m);
    const engine::Bounds b = mesh.CalculateBounds();
    const float hw = m.lineWidth / 2;
    // The outer lines are centred on the field's edges.
    EXPECT_NEAR(b.extents.x, L.fieldSize.x + hw, 1e-3f);
    EXPECT_NEAR(b.extents.z, L.fieldSize.z + hw, 1e-3f);
    EXPECT_NEAR(b.center.x, 0, 1e-3f);
    EXPECT_NEAR(b.center.z, 0, 1e-3f);
    // Flat and just above the floor.
    for (const auto& v : mesh.vertices) {
        ASSERT_NEAR(v.position.y, m.height, 1e-5f);
        ASSERT_GT(v.normal.y, 0.99f);
    }
    // The goal areas reach goalAreaRadius into the pitch from each goal centre,
    // and stay on the pitch side of the goal line.
    for (float side : {-1.0f, 1.0f}) {
        const float gx = side * L.fieldSize.x;
        EXPECT_LT(NearestGroundDistance(mesh, {gx - side * (L.goalAreaRadius + hw), 0, 0}), 0.02f)
            << L.sceneName;
        EXPECT_LT(NearestGroundDistance(mesh, {gx - side * (L.goalAreaRadius - hw), 0, 0}), 0.02f)
            << L.sceneName;
        EXPECT_LT(NearestGroundDistance(mesh, {gx, 0, L.goalAreaRadius + hw}), 0.05f) << L.sceneName;
        for (const auto& v : mesh.vertices) ASSERT_LE(v.position.x * side, L.fieldSize.x + hw + 1e-3f);
    }
    // The centre circle.
    EXPECT_LT(NearestGroundDistance(mesh, {0, 0, m.centreCircleRadius + hw}), 0.02f);
    EXPECT_GT(m.centreCircleRadius, 0.2f * L.fieldSize.z);
    EXPECT_LT(m.centreCircleRadius + hw, L.fieldSize.x - L.goalAreaRadius);
}

TEST_P(ArtPitchTest, FloorCoversTheEnclosureAndTakesItsOwnTexture) {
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

    // Two floors given textures never share a material.
    engine::GameObject* other = w.CreateGameObject("Other");
    auto* r2 = other->AddComponent<engine::MeshRenderer>();
    r2->mesh = r->mesh;
    r2->SetMaterial(r->materials[0]);
    ASSERT_TRUE(ApplyFloorTexture(art.floor, "Floor4"));
    ASSERT_TRUE(ApplyFloorTexture(other, "Floor2"));
    EXPECT_NE(r->material(), r2->material());
    EXPECT_EQ(r->material()->mainTexture, engine::TextureLibrary::Get("Floor4"));
    EXPECT_EQ(r2->material()->mainTexture, engine::TextureLibrary::Get("Floor2"));
    // The parquet's planks keep their size in the world whatever the pitch.
    EXPECT_NEAR(r->material()->textureScale.x, 2 * b.extents.x / FloorTileSize("Floor4"), 1e-3f);

    // A name that is no texture leaves the floor as it was and says so.
    auto before = r->material()->mainTexture;
    EXPECT_FALSE(ApplyFloorTexture(art.floor, "Floor9"));
    EXPECT_EQ(r->material()->mainTexture, before);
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
