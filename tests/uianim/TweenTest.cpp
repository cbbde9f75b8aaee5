// The tween service (BaseScriptAnim) and the smaller entrances that run on
// game time: Grow, moves, fades, bad durations, targets that go away.
#include "tests/uianim/AnimFixture.h"
#include "uianim/BaseScriptAnim.h"
#include "uianim/UIAnim_Start.h"
#include "uianim/UIAnimation_FadeIn.h"
#include "uianim/UIAnimation_GrowIn.h"
#include "uianim/UIAnimation_MoveIn.h"
#include "uianim/UIData.h"

using namespace animtest;

namespace {

// Tests tweens by stepping a world in fixed frames and comparing scale, position and alpha with
// hand-worked values. The derived fixture adds the tween service, which the tests then drive
// through static calls. The entrance tests use the plain fixture, so those behaviours must animate
// without the service. Fields are set after AddComponent and before the next frame, which is when
// the entrances take their starting pose.
struct Tweens : AnimFixture {
    void SetUp() override {
        AnimFixture::SetUp();
        world.CreateGameObject("BaseScriptAnim")->AddComponent<BaseScriptAnim>();
        // One frame passes so that the service has been through its first update before a test
        // calls it.
        Frame();
    }
};

TEST_F(Tweens, GrowReachesFullSizeInHalfASecondAndStays) {
    BaseScriptAnim::Grow(&element->transform(), 0.5f);
    // The expected values count a step at the call itself: 14 frames plus that one make 15 of 30,
    // hence half size, and 15 more frames complete the 0.5 s.
    Frames(14);
    EXPECT_NEAR(Scale().x, 0.5f, 0.02f);
    Frames(15);  // 0.5 s from the call
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    Frames(60);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    EXPECT_EQ(world.routineCount(), 0u) << "the tween has ended";
}

TEST_F(Tweens, EachTweenEndsExactlyOnItsEndValue) {
    auto* img = element->GetComponent<engine::UIImage>();
    BaseScriptAnim::MoveFromTo(&element->transform(), {0, 0, 0}, {100, -50, 0}, 0.3f);
    BaseScriptAnim::FadeImageFromTo(img, 1, 0.25f, 0.4f);
    GameObject* other = engine::CreateUIObject(world, "Other", &canvas->transform());
    BaseScriptAnim::Shrink(&other->transform(), 0.2f);
    // 30 frames, longer than the slowest of the three tweens (0.4 s), so all have ended whatever
    // their order.
    Seconds(0.5f);
    EXPECT_EQ(Position(), Vector3(100, -50, 0));
    EXPECT_EQ(img->color.a, 0.25f);
    EXPECT_EQ(img->color.r, 1) << "the other channels stay";
    EXPECT_EQ(other->transform().localScale(), Vector3(0, 0, 0));
    // Started only after the move has ended, so the place to come back to is the move's end value.
    BaseScriptAnim::Shake(&element->transform(), 0.3f);
    Frames(5);
    EXPECT_NE(Position(), Vector3(100, -50, 0));
    Seconds(0.4f);
    EXPECT_EQ(Position(), Vector3(100, -50, 0)) << "back where it was";
}

TEST_F(Tweens, NoDurationOrNoTargetDoesNothingAndAGoneTargetEndsTheTween) {
    // A zero duration is refused, not treated as a jump to the end: the scale stays 1 instead of
    // becoming 0.
    BaseScriptAnim::Shrink(&element->transform(), 0);
    BaseScriptAnim::Grow(nullptr, 1);
    Frames(5);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    EXPECT_EQ(Logged("BaseScriptAnim: Shrink of Screen/Badge with a duration of 0 or less"), 1);
    EXPECT_EQ(Logged("BaseScriptAnim: Grow without a target"), 1);
    BaseScriptAnim::Grow(&element->transform(), 1);
    world.Destroy(element);
    Frames(10);  // no crash: the tween sees its target gone
    // Also shows that the two refused calls left no routine running.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Tweens, PausedGameTimeHoldsATween) {
    BaseScriptAnim::Grow(&element->transform(), 0.5f);
    Frames(10);
    world.SetTimeScale(0);
    const Vector3 held = Scale();
    Frames(60);
    EXPECT_EQ(Scale(), held);
    world.SetTimeScale(1);
    // With the 10 frames before the pause this makes 35, past the 30 that the tween needs; the 60
    // paused frames count for nothing.
    Frames(25);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

TEST_F(AnimFixture, TimedEntrancesLandAndBadOnesLeaveTheElementVisible) {
    UIData data;
    auto* grow = element->AddComponent<UIAnimation_GrowIn>();
    grow->m_UIData = &data;
    GameObject* mover =
        engine::CreateUIObject(world, "Mover", &canvas->transform(), {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* move = mover->AddComponent<UIAnimation_MoveIn>();
    move->m_UIData = &data;
    move->m_Offset = {0, -300, 0};
    GameObject* easer =
        engine::CreateUIObject(world, "Easer", &canvas->transform(), {0.5f, 0.5f}, {10, 10}, {0, 0});
    auto* ease = easer->AddComponent<UIAnim_Start>();
    ease->m_StartOffset = {200, 0, 0};
    Frame();  // each jumps to its start and takes its first step
    EXPECT_LT(Scale().x, 0.2f);
    EXPECT_LT(mover->transform().localPosition().y, -250);
    EXPECT_EQ(easer->transform().localPosition(), Vector3(200, 0, 0))
        << "eases back from the end of this frame";
    Seconds(0.6f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    EXPECT_EQ(mover->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(easer->transform().localPosition(), Vector3(0, 0, 0));

    // Set-ups that cannot animate: nothing moves, nothing is left hidden.
    UIData empty;
    // Takes away the curve that GrowIn needs while still giving it data, a different failure from
    // the missing data of the next element.
    empty.m_AnimInCurve_2 = {};
    GameObject* a = engine::CreateUIObject(world, "NoCurve", &canvas->transform());
    a->AddComponent<UIAnimation_GrowIn>()->m_UIData = &empty;
    GameObject* b = engine::CreateUIObject(world, "NoData", &canvas->transform());
    b->AddComponent<UIAnimation_MoveIn>()->m_Offset = {0, 100, 0};
    GameObject* c = engine::CreateUIObject(world, "NoSpeed", &canvas->transform());
    auto* stuck = c->AddComponent<UIAnim_Start>();
    // At speed 0 the element could never come back, so it must not be put at its offset at all.
    stuck->m_Speed = 0;
    stuck->m_StartOffset = {500, 0, 0};
    GameObject* d = engine::CreateUIObject(world, "NoImage", &canvas->transform());
    d->AddComponent<UIAnimation_FadeIn>();
    Frames(30);
    EXPECT_EQ(a->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(c->transform().localPosition(), Vector3(0, 0, 0));
    // Exactly one line each after 30 frames: a bad set-up is reported once, not every frame.
    for (const char* line : {"UIAnimation_GrowIn: Screen/NoCurve", "UIAnimation_MoveIn: Screen/NoData",
                             "UIAnim_Start: Screen/NoSpeed", "UIAnimation_FadeIn: Screen/NoImage"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(AnimFixture, ImageFadeInRisesToItsOwnColour) {
    auto* fade = element->AddComponent<UIAnimation_FadeIn>();
    auto* img = element->GetComponent<engine::UIImage>();
    Frame();
    // The fade lasts 0.5 s, so one frame of 1/60 s covers 2/60 of the way to the fixture's alpha
    // of 0.8.
    EXPECT_NEAR(img->color.a, 0.8f * 2 / 60, 1e-4f);
    Seconds(0.25f);
    // 16 frames have run by now, giving about 0.427 rather than 0.4; the tolerance of 0.03 covers
    // that extra frame.
    EXPECT_NEAR(img->color.a, 0.8f * 0.5f, 0.03f);
    Seconds(0.3f);
    EXPECT_EQ(img->color.a, 0.8f);
    EXPECT_EQ(img->color.g, 0.5f);
    (void)fade;
}

}  // namespace
