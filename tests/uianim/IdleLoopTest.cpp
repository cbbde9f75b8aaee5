// The idle loops that run on game time: where they put their object at a
// known time, and that a stopped game time holds them.
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "tests/uianim/AnimFixture.h"
#include "uianim/InvisibaleAtStart.h"
#include "uianim/LineMovement.h"
#include "uianim/MoveMaterial.h"
#include "uianim/SwingLinear.h"
#include "uianim/Swing_A.h"
#include "uianim/TreeShake.h"
#include "uianim/UIAnimation_Shake_A.h"
#include "uianim/UIAnimation_Shake_B.h"
#include "uianim/UIAnimation_Spin.h"

using namespace animtest;

namespace {

// The angle has no sign and is at most 180 degrees, so a swing to the other side reads as
// positive. The rocking test therefore compares with an absolute value.
float TurnOf(const engine::Transform& t) {
    return engine::Quaternion::Angle(engine::Quaternion::identity(), t.localRotation());
}

TEST_F(AnimFixture, IdleLoopsFollowGameTimeAndStandStillWhenItStops) {
    auto make = [&](const char* name) { return engine::CreateUIObject(world, name, &canvas->transform()); };
    GameObject* rock = make("Rock");
    rock->AddComponent<UIAnimation_Shake_A>();
    GameObject* throb = make("Throb");
    throb->AddComponent<UIAnimation_Shake_B>();
    GameObject* spin = make("Spin");
    spin->AddComponent<UIAnimation_Spin>()->m_Speed = 90;
    GameObject* sway = make("Sway");
    sway->transform().SetLocalPosition({5, 0, 0});
    sway->AddComponent<SwingLinear>()->m_Radius = 3;
    GameObject* line = world.CreateGameObject("Line");
    line->transform().SetPosition({0, 0, 1});
    line->AddComponent<LineMovement>();
    Frames(60);  // one second of game time
    // The expected poses are worked out from the world's own clock, the one the loops follow, so
    // rounding in 60 added steps does not matter.
    const float t = world.time.time;
    EXPECT_NEAR(TurnOf(rock->transform()), std::fabs(10 * std::sin(10 * t)), 0.05f);
    EXPECT_NEAR(throb->transform().localScale().x, 1 + 0.1f * std::sin(10 * t), 1e-4f);
    // At 90 degrees a second this is about a quarter turn, well below the 180 degrees at which the
    // measured angle would start to fall again.
    EXPECT_NEAR(TurnOf(spin->transform()), 90 * t, 0.05f);
    EXPECT_NEAR(sway->transform().localPosition().y, 3 * std::sin(t), 1e-4f);
    EXPECT_EQ(sway->transform().localPosition().x, 5);
    // The swing is added to the starting place: 1 + 2 x sin(1) is about 2.68.
    EXPECT_NEAR(line->transform().position().z, 1 + 2 * std::sin(1.0f), 1e-3f);

    world.SetTimeScale(0);
    const float held = TurnOf(spin->transform());
    const Vector3 linePos = line->transform().position();
    Frames(30);
    // Compared exactly: with game time stopped, not even a rounding step may be added.
    EXPECT_EQ(TurnOf(spin->transform()), held);
    EXPECT_EQ(line->transform().position(), linePos);
}

TEST_F(AnimFixture, PingPongRunsEvenlyBetweenItsEnds) {
    GameObject* obj = world.CreateGameObject("Lift");
    obj->transform().SetPosition({0, 10, 0});
    auto* swing = obj->AddComponent<Swing_A>();
    // The radius is the whole travel, not half of it: with 4 around a height of 10 the object runs
    // from 8 to 12. A leg takes 60 frames, so frame 30 is at 10, frame 59 near 12 and frame 90 at
    // 10 again.
    swing->Radius = 4;
    Frames(30);  // half a leg up from the bottom
    EXPECT_NEAR(obj->transform().position().y, 10, 0.1f);
    Frames(29);
    EXPECT_NEAR(obj->transform().position().y, 12, 0.1f);
    Frames(31);  // on the way back down
    EXPECT_NEAR(obj->transform().position().y, 10, 0.15f);
    EXPECT_EQ(swing->Direction, -1);
}

TEST_F(AnimFixture, TreesStartOnAWholeNumberMarkersVanishTexturesScroll) {
    auto* tree = world.CreateGameObject("Tree")->AddComponent<TreeShake>();
    GameObject* marker = world.CreateGameObject("Marker");
    auto* r = marker->AddComponent<engine::MeshRenderer>();
    // The scrolling needs a material on the renderer of its own object, so one is supplied. The
    // same object also carries the hiding behaviour.
    r->materials.push_back(std::make_shared<engine::Material>());
    marker->AddComponent<InvisibaleAtStart>();
    marker->AddComponent<MoveMaterial>()->delta = {0.5f, 0};
    Frame();
    EXPECT_GE(tree->arc, 0);
    EXPECT_LT(tree->arc, 40);
    // The start is a whole number, and one frame adds less than 0.01, so the fraction shows that
    // the number was whole.
    EXPECT_LT(tree->arc - std::floor(tree->arc), 0.01f) << "from a whole number, one frame on";
    EXPECT_FALSE(r->enabled());
    Frames(59);
    // The texture goes on scrolling although the renderer is off: 60 frames at 0.5 a second give
    // 0.5.
    EXPECT_NEAR(r->material()->textureOffset.x, 0.5f, 1e-3f);
    GameObject* bare = world.CreateGameObject("Bare");
    bare->AddComponent<MoveMaterial>();
    // The missing material is met in several frames but reported once.
    Frames(3);
    EXPECT_EQ(Logged("MoveMaterial: Bare has no material to scroll"), 1);
}

}  // namespace
