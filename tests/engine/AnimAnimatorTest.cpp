// The animator on a small controller whose clips hold fixed turns of one
// bone, so that weights and progress can be read off the pose.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A single key at time 0 keeps the bone at one yaw for the whole clip. Blending a 0 degree clip
// with a 90 degree one then shows the weight directly: a yaw of 22.5 means a quarter of the
// second.
AnimationClip Hold(const std::string& name, float yaw, float length = 1, bool loop = true) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.tracks.push_back({"Bone", {{0, {0, yaw, 0}}}, {}, {}});
    return c;
}

// A and H are joined by the Hold bool in both directions, and Other gives H a second way out. B,
// fastB and blend have no bool transition, so a test can play them without being drawn into
// another state.
AnimatorControllerPtr TestController() {
    auto sk = std::make_shared<Skeleton>();
    sk->name = "one bone";
    sk->bones.push_back({"Bone", -1, {}, {}});
    auto lib = std::make_shared<ClipLibrary>();
    lib->Add(Hold("a", 0));
    lib->Add(Hold("b", 90));
    // This has the same turn as "b" but twice the length, so the blend state's duration changes
    // with its weights and not just its pose.
    lib->Add(Hold("slow", 90, 2));
    AnimationClip shot = Hold("shot", 0, 0.5f, false);
    // The second key makes the shot turn from 0 to 40 degrees over its half second, so its pose
    // differs from A's until the return fade is over.
    shot.tracks[0].rotation.push_back({0.5f, {0, 40, 0}});
    shot.events = {{0.22f, "Hit"}};
    lib->Add(shot);

    AnimatorControllerDesc d;
    d.name = "test";
    d.skeleton = sk;
    d.clips = lib;
    d.defaultState = "A";
    d.AddFloat("Speed");
    d.AddBool("Hold");
    d.AddTrigger("Go");
    d.AddTrigger("Other");
    d.AddState("A", "a");
    d.AddState("B", "b");
    d.AddState("fastB", "b", 2);
    d.AddState("shot", "shot");
    d.AddBlendState("blend", "Speed", {{"a", 0}, {"slow", 1}});
    d.AddTriggerTransition("", "shot", "Go", 0);
    // The 0.1 s fade is meant to finish as the clip does, so in a 0.5 s clip it begins at 0.4 s.
    d.AddReturnAtEnd("shot", "A", 0.1f);
    d.AddState("H", "b");
    d.AddBoolTransition("A", "H", "Hold", true, 0.2f);
    d.AddBoolTransition("H", "A", "Hold", false, 0.2f);
    d.AddTriggerTransition("H", "A", "Other", 0.2f);
    return AnimatorController::Build(d);
}

struct AnimatorFixture : ::testing::Test {
    World world;
    Animator* anim = nullptr;
    void SetUp() override {
        world.log.echo = false;
        anim = world.CreateGameObject("body")->AddComponent<Animator>();
        anim->SetController(TestController());
    }
    // Angle has no sign, so this equals the yaw only for turns from 0 to 180 degrees; a turn of
    // -20 would read as 20.
    float Yaw() const { return Quaternion::Angle(anim->pose().channels[0].rotation, Quaternion::identity()); }
    size_t LogLinesWith(const std::string& text) const {
        size_t n = 0;
        // The comparison adds 0 or 1, so a line holding the text twice still counts once.
        for (const std::string& l : world.log.All()) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(AnimatorFixture, ParametersKeepTheirValuesAndUnknownNamesAreReportedOnce) {
    anim->SetFloat("Speed", 0.7f);
    anim->SetBool("Hold", true);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.7f);
    EXPECT_TRUE(anim->GetBool("Hold"));
    anim->SetBool("Hold", false);
    EXPECT_FALSE(anim->GetBool("Hold"));

    for (int i = 0; i < 3; ++i) anim->SetFloat("Sped", 1);  // a typo, every frame
    // Reading an unknown name gives 0 and adds no second line, although the name has now been used
    // four times.
    EXPECT_FLOAT_EQ(anim->GetFloat("Sped"), 0);
    EXPECT_EQ(LogLinesWith("no parameter \"Sped\""), 1u);
    anim->SetBool("Speed", true);  // a float used as a bool
    // The mismatched SetBool must leave the float alone and not turn it into 1.
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.7f);
    EXPECT_EQ(LogLinesWith("\"Speed\" used as the wrong type"), 1u);
    EXPECT_EQ(LogLinesWith("Animator body"), 2u);  // lines name the object
}

TEST_F(AnimatorFixture, ATriggerIsConsumedByTheTransitionItFires) {
    anim->SetTrigger("Go");
    EXPECT_TRUE(anim->GetTrigger("Go"));
    anim->Advance(0.01f);
    EXPECT_EQ(anim->GetCurrentStateName(), "shot");
    EXPECT_FALSE(anim->GetTrigger("Go"));
    anim->Advance(0.01f);  // consumed: does not restart the shot
    // The step that took the transition left the shot at time 0, and this one adds 0.01 s of a 0.5
    // s clip, which is 0.02. A restart would have put it back to 0.
    EXPECT_NEAR(anim->normalizedTime(), 0.02f, 1e-5);
}

TEST_F(AnimatorFixture, ATriggerWaitsUntilATransitionCanUseItOrItIsReset) {
    anim->SetTrigger("Other");  // only "H" leaves on it
    anim->Advance(0.1f);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(), "A");
    EXPECT_TRUE(anim->GetTrigger("Other"));
    anim->ResetTrigger("Other");
    EXPECT_FALSE(anim->GetTrigger("Other"));

    anim->SetBool("Hold", true);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(), "H");
    anim->SetTrigger("Other");
    anim->Advance(0.1f);
    // Hold is still true, so A would lead straight back to H. Ending in A shows that one step
    // takes one transition.
    EXPECT_EQ(anim->GetCurrentStateName(), "A");
    EXPECT_FALSE(anim->GetTrigger("Other"));
}

TEST_F(AnimatorFixture, ABoolHoldsItsTransitionAndIsNotConsumed) {
    anim->SetBool("Hold", true);
    // One second in all, well past the 0.2 s fade, so the yaw read below is H's own 90 degrees.
    // The bool stays true throughout and must not restart the state.
    for (int i = 0; i < 10; ++i) anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(), "H");
    EXPECT_TRUE(anim->GetBool("Hold"));
    EXPECT_NEAR(Yaw(), 90, 1e-3);
    anim->SetBool("Hold", false);
    anim->Advance(0.1f);
    EXPECT_EQ(anim->GetCurrentStateName(), "A");
}

TEST_F(AnimatorFixture, CrossFadeBlendsWeightsOverTheGivenSeconds) {
    anim->CrossFade("B", 0.4f);
    EXPECT_EQ(anim->GetCurrentStateName(), "B");  // the state being entered
    EXPECT_EQ(anim->GetPreviousStateName(), "A");
    struct Step {
        float dt, progress, yaw;
        bool fading;
    };
    // Progress is the elapsed time over 0.4 s, and the yaw is that share of the way from 0 to 90
    // degrees: 0.1 s gives 0.25 and 22.5. The last row checks that progress stays at 1 once the
    // fade is over.
    const Step steps[] = {{0.1f, 0.25f, 22.5f, true},
                          {0.1f, 0.5f, 45, true},
                          {0.1f, 0.75f, 67.5f, true},
                          {0.1f, 1, 90, false},
                          {0.1f, 1, 90, false}};
    for (const Step& s : steps) {
        anim->Advance(s.dt);
        EXPECT_NEAR(anim->transitionProgress(), s.progress, 1e-4);
        EXPECT_NEAR(Yaw(), s.yaw, 1e-2);
        EXPECT_EQ(anim->IsInTransition(), s.fading);
    }
}

TEST_F(AnimatorFixture, AFadeThatInterruptsAFadeStartsFromThePoseShown) {
    anim->CrossFade("B", 0.4f);
    anim->Advance(0.2f);
    ASSERT_NEAR(Yaw(), 45, 1e-2);
    anim->CrossFade("A", 0.2f);
    // A step of zero seconds works out the pose again without moving time, so it shows the first
    // instant of the new fade.
    anim->Advance(0);
    EXPECT_NEAR(Yaw(), 45, 1e-2);  // no jump to either end
    // The fade now starts from a blended pose that belongs to no single state, so there is no
    // previous name to give. From 45 degrees it runs to 0 in 0.2 s, passing 22.5 half way.
    EXPECT_EQ(anim->GetPreviousStateName(), "");
    anim->Advance(0.1f);
    EXPECT_NEAR(Yaw(), 22.5f, 1e-2);
    anim->Advance(0.1f);
    EXPECT_NEAR(Yaw(), 0, 1e-2);
}

TEST_F(AnimatorFixture, PlaySwitchesAtOnceAndUnknownStatesAreIgnored) {
    anim->CrossFade("B", 0.4f);
    anim->Advance(0.1f);
    // The second argument is a normalized start time, visible at once without an Advance. Play
    // also drops the running fade, even though B is already the state being entered.
    anim->Play("B", 0.5f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
    anim->Play("Nowhere");
    anim->CrossFade("Nowhere", 0.2f);
    EXPECT_EQ(anim->GetCurrentStateName(), "B");
    EXPECT_EQ(LogLinesWith("no state \"Nowhere\" in controller \"test\""), 1u);
}

TEST_F(AnimatorFixture, SpeedScalesProgress) {
    // The expected value is the step times both speeds over the clip length: fastB at animator
    // speed 0.5 gives 0.25 * 2 * 0.5 / 1 = 0.25. A negative animator speed holds the state still
    // and does not play it backwards.
    struct Case {
        const char* state;
        float animatorSpeed;
        float want;
    };
    // A one-second state advanced by 0.25 s.
    const Case cases[] = {{"B", 1, 0.25f}, {"B", 2, 0.5f},     {"B", 0.5f, 0.125f},   {"B", 0, 0},
                          {"B", -1, 0},    {"fastB", 1, 0.5f}, {"fastB", 0.5f, 0.25f}};
    for (const Case& c : cases) {
        anim->speed = c.animatorSpeed;
        anim->Play(c.state);
        anim->Advance(0.25f);
        EXPECT_NEAR(anim->normalizedTime(), c.want, 1e-5) << c.state << " at speed " << c.animatorSpeed;
    }
}

TEST_F(AnimatorFixture, AOneShotReturnsAtItsEndWithTheFadeFinishingThere) {
    anim->Play("shot");
    auto run = [&](float seconds) {
        // Adding a half before the cast rounds to the nearest step count. Float division may give
        // slightly under 7 for 0.35 / 0.05, and plain truncation would then lose a step.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) anim->Advance(0.05f);
    };
    run(0.35f);
    EXPECT_EQ(anim->GetCurrentStateName(), "shot");
    run(0.1f);  // 0.45 s: the 0.1 s fade began at 0.4 s
    EXPECT_EQ(anim->GetCurrentStateName(), "A");
    EXPECT_TRUE(anim->IsInTransition());
    run(0.05f);  // 0.5 s: the clip's end
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_NEAR(Yaw(), 0, 1e-3);
}

TEST_F(AnimatorFixture, ClipEventsFireOnceWhenPassed) {
    anim->Play("shot");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        anim->Advance(0.05f);
        // firedEvents is read after each step and must hold that step's events alone; if it kept
        // old ones, "Hit" would be collected again in later steps.
        for (const std::string& e : anim->firedEvents()) seen.push_back(e + "@" + std::to_string(i));
    }
    EXPECT_EQ(seen, std::vector<std::string>{"Hit@4"});  // 0.22 s is passed in the fifth step
}

TEST_F(AnimatorFixture, ABlendStateMixesItsChildrenByTheParameter) {
    anim->Play("blend");
    struct Case {
        float speed, yaw;
    };
    // Between the two thresholds the weights are linear, so 0.25 gives a quarter of 90 degrees.
    // Beyond them the parameter is clamped: 3 acts as 1 and -1 as 0.
    for (Case c : {Case{0, 0}, Case{0.5f, 45}, Case{0.25f, 22.5f}, Case{1, 90}, Case{3, 90}, Case{-1, 0}}) {
        anim->SetFloat("Speed", c.speed);
        anim->Advance(0);
        EXPECT_NEAR(Yaw(), c.yaw, 1e-2) << c.speed;
    }
    // Its length is the weighted mean of the children's (1 s and 2 s).
    anim->SetFloat("Speed", 0.5f);
    anim->Play("blend");
    // Equal weights make the state 1.5 s long, so 0.75 s is exactly half of it.
    anim->Advance(0.75f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5);
}

TEST_F(AnimatorFixture, SameInputsGiveTheSamePoseBitForBit) {
    Animator* twin = world.CreateGameObject("twin")->AddComponent<Animator>();
    twin->SetController(TestController());
    for (Animator* a : {anim, twin}) {
        a->SetFloat("Speed", 0.3f);
        a->Play("blend");
        for (int i = 0; i < 7; ++i) a->Advance(1.0f / 60);
        a->CrossFade("B", 0.3f);
        // Five steps are about 0.083 s of the 0.3 s fade, so the poses are compared in mid-fade,
        // with both the blend state and B contributing.
        for (int i = 0; i < 5; ++i) a->Advance(1.0f / 60);
    }
    EXPECT_EQ(anim->pose().channels, twin->pose().channels);
}

TEST(AnimatorInWorld, AdvancesAfterTheFrameByScaledTimeAndDrivesItsBones) {
    World world;
    world.log.echo = false;
    GameObject* body = world.CreateGameObject("body");
    Transform& bone = world.CreateGameObject("Bone", &body->transform())->transform();
    // The placement is set before the controller is, so it counts as the rest position. The clip
    // has no position keys, and the bone must therefore stay at height 1 while it turns.
    bone.SetLocalPosition({0, 1, 0});
    Animator* anim = body->AddComponent<Animator>();
    anim->SetController(TestController());
    anim->Play("B");
    world.Frame(0.1f);  // starts, then advances
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);
    EXPECT_NEAR(Quaternion::Angle(bone.localRotation(), Quaternion::Euler(0, 90, 0)), 0, 0.1);
    EXPECT_EQ(bone.localPosition(), Vector3(0, 1, 0));  // rest placement kept

    world.SetTimeScale(0);
    // The pose is copied, so later frames cannot change the value it is compared with.
    Pose before = anim->pose();
    for (int i = 0; i < 10; ++i) world.Frame(0.1f);
    EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);
    EXPECT_EQ(anim->pose().channels, before.channels);

    world.SetTimeScale(0.5f);
    world.Frame(0.1f);
    // A 0.1 s frame at half time scale adds 0.05 s to the 0.1 s reached before the pause.
    EXPECT_NEAR(anim->normalizedTime(), 0.15f, 1e-5);

    // A controller change puts the bones back at rest before binding again.
    anim->SetController(nullptr);
    EXPECT_NEAR(Quaternion::Angle(bone.localRotation(), Quaternion::identity()), 0, 0.1);
}
