// The one-shot entrance (UIAnimation) and the idle loop that waits for it
// (UIAnimationLoop): poses, the 25-frame progress, and set-ups that cannot
// animate.
#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "tests/uianim/AnimFixture.h"
#include "uianim/UIAnimation.h"
#include "uianim/UIAnimationLoop.h"

using namespace animtest;

namespace {

// The pose expected after an entrance's first frame. The end is the same for every case, the
// element's own place, size and rotation, so it is not listed.
struct PoseCase {
    AnimationTypes type;
    Vector3 startPosition, startScale;
    float startTurn;  // degrees about the vertical axis
};

// The angle is measured from no rotation and has no sign, so it shows how far an element has
// turned but not which way.
float TurnOf(const engine::Transform& t) {
    return engine::Quaternion::Angle(engine::Quaternion::identity(), t.localRotation());
}

TEST_F(AnimFixture, EachEntranceStartsFromItsPoseAndEndsInPlace) {
    // The slides start 400 units to the side of the element's own x of 10: 10 + 400 = 410 and 10 -
    // 400 = -390. The two leaving types have no starting pose of their own and stay where they
    // are.
    const PoseCase cases[] = {
        {AnimationTypes::SlideInRight, {410, 20, 0}, {1, 1, 1}, 0},
        {AnimationTypes::SlideInLeft, {-390, 20, 0}, {1, 1, 1}, 0},
        {AnimationTypes::Grow, {10, 20, 0}, {0, 0, 0}, 0},
        {AnimationTypes::Spin, {10, 20, 0}, {1, 1, 1}, 90},
        {AnimationTypes::SlideOut, {10, 20, 0}, {1, 1, 1}, 0},
        {AnimationTypes::Shrink, {10, 20, 0}, {1, 1, 1}, 0},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // All cases share one element, and an entrance works from the pose it finds, so the pose
        // is put back before each one.
        element->transform().SetLocalPosition({10, 20, 0});
        element->transform().SetLocalScale({1, 1, 1});
        element->transform().SetLocalRotation({});
        auto* anim = element->AddComponent<UIAnimation>();
        // The type is set before the first frame because the starting pose is chosen when the
        // component starts.
        anim->AnimType = c.type;
        Frame();  // Start: the starting pose
        EXPECT_EQ(Position(), c.startPosition);
        EXPECT_EQ(Scale(), c.startScale);
        EXPECT_NEAR(TurnOf(element->transform()), c.startTurn, 0.01f);
        // Thirty frames are more than the 25 an entrance takes, so the timer must have stopped at
        // exactly 1 and not run past it.
        Frames(30);
        EXPECT_EQ(anim->Timer, 1);
        EXPECT_FALSE(anim->Play);
        EXPECT_NEAR(Position().x, 10, 1e-3f);
        EXPECT_EQ(Scale(), Vector3(1, 1, 1));
        EXPECT_NEAR(TurnOf(element->transform()), 0, 0.01f);
        // The finished entrance is removed, and a frame passes, before the next is added, so that
        // two never work on the same element.
        world.Destroy(anim);
        Frame();
    }
}

TEST_F(AnimFixture, SlideOutAnimatesNothingYetItsLoopStartsAfterTwentyFiveFrames) {
    auto* anim = element->AddComponent<UIAnimation>();
    anim->AnimType = AnimationTypes::SlideOut;
    auto* loop = element->AddComponent<UIAnimationLoop>();
    Frame();  // both start; the entrance begins at the end of this frame (no delay)
    int framesUntilLooping = 0;
    // The first change of scale shows that the loop has begun. The limit of 100 frames makes a
    // loop that never starts fail the test instead of hanging it.
    while (Scale() == Vector3(1, 1, 1) && framesUntilLooping < 100) {
        EXPECT_EQ(Position(), Vector3(10, 20, 0));
        Frame();
        ++framesUntilLooping;
    }
    EXPECT_EQ(framesUntilLooping, 25) << "the loop moves in the frame the entrance's progress reaches 1";
    EXPECT_EQ(anim->Timer, 1);
    EXPECT_GT(loop->timer, 0);
}

TEST_F(AnimFixture, LoopWithoutEntranceStartsAtOnceAndDisabledNeverMoves) {
    auto* loop = element->AddComponent<UIAnimationLoop>();
    Frames(2);
    EXPECT_NE(Scale(), Vector3(1, 1, 1));
    // The loop moves in its very first frame. After two frames the timer is 2 x 2 / 60 = 0.067,
    // and the scale 1 + 0.1 x sin(0.067), about 1.0067.
    EXPECT_NEAR(Scale().x, 1 + 0.1f * std::sin(2 * 2.0f / 60), 1e-4f) << "timer += Speed x 2 x dt";

    GameObject* still = engine::CreateUIObject(world, "Still", &canvas->transform());
    still->AddComponent<UIAnimationLoop>()->AnimEnable = false;
    Frames(60);
    EXPECT_EQ(still->transform().localScale(), Vector3(1, 1, 1));
    // The reset puts the scale back at once, with no frame in between.
    loop->ResetUIAnim();
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

TEST_F(AnimFixture, AlphaLoopBreathesTheImageAndRotateRocksByRadiusDegrees) {
    auto* breathe = element->AddComponent<UIAnimationLoop>();
    breathe->AnimType = UIAnimationLoopTypes::Alpha;
    breathe->Radius = 0.3f;
    float lowest = 1, highest = 0;
    // In 240 frames, or 4 s, the timer gains 8, more than the 6.28 of a full wave, so both the
    // crest and the trough are seen.
    for (int i = 0; i < 240; ++i) {
        Frame();
        const float a = element->GetComponent<engine::UIImage>()->color.a;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_NEAR(highest, 0.8f, 0.01f) << "at the crest the image's own alpha";
    // The image's alpha is 0.8 and the radius 0.3, so the trough is 0.8 - 2 x 0.3 = 0.2.
    EXPECT_NEAR(lowest, 0.2f, 0.01f) << "down by twice the radius";

    GameObject* rocker = engine::CreateUIObject(world, "Rocker", &canvas->transform());
    auto* rock = rocker->AddComponent<UIAnimationLoop>();
    rock->AnimType = UIAnimationLoopTypes::Rotate;
    rock->Radius = 15;
    float widest = 0;
    for (int i = 0; i < 240; ++i) {
        Frame();
        widest = std::max(widest, TurnOf(rocker->transform()));
    }
    // Here the radius is the full swing to either side, not half of it as with the alpha.
    EXPECT_NEAR(widest, 15, 0.1f);
}

TEST_F(AnimFixture, EntranceThatCannotAnimateLeavesTheElementInPlaceAndSaysSoOnce) {
    // A set-up with which the progress could never run properly: a curve without keys, or a speed
    // that does not move forwards.
    struct Bad {
        const char* what;
        float speed;
        bool emptyCurve;
    };
    const Bad cases[] = {{"no keys", 1, true}, {"speed 0", 0, false}, {"negative speed", -2, false}};
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* obj = engine::CreateUIObject(world, std::string("Bad ") + c.what, &canvas->transform());
        obj->transform().SetLocalPosition({5, 5, 0});
        auto* anim = obj->AddComponent<UIAnimation>();
        anim->AnimType = AnimationTypes::Grow;
        anim->Speed = c.speed;
        if (c.emptyCurve) anim->AnimCurve = engine::AnimationCurve();
        auto* loop = obj->AddComponent<UIAnimationLoop>();
        loop->Radius = 0;  // the loop may run; it must not wait forever
        Frames(3);
        // A second start meets the same fault, and the message must still appear only once.
        anim->StartAnimation();
        Frames(3);
        EXPECT_EQ(obj->transform().localScale(), Vector3(1, 1, 1)) << "never left invisible";
        EXPECT_EQ(anim->Timer, 1) << "finished at once, so a loop goes on";
        EXPECT_GT(loop->timer, 0);
        // Each object has its own name, so the count is for this object alone and the earlier
        // cases do not add to it.
        EXPECT_EQ(Logged("UIAnimation: Screen/Bad " + std::string(c.what)), 1);
    }
}

TEST_F(AnimFixture, EntranceDelayWaitsInGameTimeAndAPauseHoldsIt) {
    auto* anim = element->AddComponent<UIAnimation>();
    anim->AnimType = AnimationTypes::Grow;
    anim->Delay = 0.5f;
    Frame();
    world.SetTimeScale(0);
    // Two seconds' worth of frames, four times the delay, go by while game time stands still.
    Frames(120);
    EXPECT_FALSE(anim->Play);
    EXPECT_EQ(Scale(), Vector3(0, 0, 0)) << "waiting in its starting pose";
    world.SetTimeScale(1);
    // This runs 33 frames, just past the 30 of the delay and well short of the further 25 the
    // entrance needs, so it is caught while playing.
    Seconds(0.55f);
    EXPECT_TRUE(anim->Play);
    Frames(30);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

TEST(AnimationCurves, KeysWithTangentsAndTheEnds) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_EQ(line.Evaluate(-1), 0) << "holds the first value before the first key";
    EXPECT_EQ(line.Evaluate(3), 2) << "and the last after the last";
    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    // A cubic with flat ends gives about 0.028 here, well below the 0.1 of a straight line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f) << "flat start";
    // A key in the middle with a flat tangent is a peak.
    const engine::AnimationCurve peak({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    // The curve leaves the first key with slope 4 and reaches the last with slope -4. At the
    // middle key's own time it must give that key's value exactly.
    EXPECT_EQ(peak.Evaluate(0.5f), 1);
    EXPECT_LT(peak.Evaluate(0.45f), 1);
    EXPECT_LT(peak.Evaluate(0.55f), 1);
    // A curve without keys gives 0 and does not fail, which is why an entrance has to look for
    // this case itself.
    EXPECT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0);
    // The piece between the two keys at 0.5 has no length. Past it the later key counts, so the
    // value is 1 from there on.
    const engine::AnimationCurve step({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.75f), 1) << "two keys at one time make a step, no division by zero";
}

}  // namespace
