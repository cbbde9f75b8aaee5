// The footballers' clip library and the footballer and goalkeeper
// controllers: the names the game plays, how their states hand over, and that
// the clips move the body the way their names say (catching sign slips such
// as a dive to the wrong side or legs running backwards).
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/RigObjects.h"
#include "engine/core/World.h"
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/FootballerClips.h"

using namespace engine;
using namespace Gameplay;
using namespace Gameplay::anim;

namespace {

// Each test gets its own world, but the animation set is built once, on first use, and shared by
// the tests in this file. Tests must treat it as read-only, or the outcome would depend on the
// order in which they run.
struct FootballerAnim : ::testing::Test {
    static FootballerAnimationSet& Set() {
        static FootballerAnimationSet set = MakeFootballerAnimationSet();
        return set;
    }
    World world;
    void SetUp() override { world.log.echo = false; }
    // The world owns the object, so the returned pointer lasts as long as the test's world.
    // Repeated calls create more objects with the same name, which is why tests keep the pointer
    // and do not look the object up.
    Animator* MakeAnimator(const AnimatorControllerPtr& c) {
        Animator* a = world.CreateGameObject("footballer")->AddComponent<Animator>();
        a->SetController(c);
        return a;
    }
    // Pose of a clip at a time, in model space.
    std::vector<BoneTransform> At(const std::string& clip, float t) {
        AnimationClipPtr c = Set().clips->Find(clip);
        EXPECT_TRUE(c) << clip;
        Pose p(Set().skeleton->size());
        // Binding matches the clip's tracks to the skeleton's bones, and LocalTime maps the asked
        // time into the clip. The sampled channels are relative to each bone's parent, so
        // ModelSpace has to resolve them before positions of different bones can be compared.
        SampleClip(BindClip(c, *Set().skeleton), c->LocalTime(t), p);
        return Set().skeleton->ModelSpace(p);
    }
    // Uses the enum value directly as an index, so the skeleton must keep its human bones in the
    // order of HumanBone. A bone inserted among them would make the position checks read the wrong
    // joint.
    static Vector3 Of(const std::vector<BoneTransform>& m, HumanBone b) {
        return m[static_cast<int>(b)].position;
    }
    // Rounds to the nearest number of whole frames at 60 a second: 0.25 s gives 15 steps. Adding
    // 0.5 before the cast matters because the cast cuts off the fraction, and a product just under
    // 15 would otherwise lose a frame.
    void Step(Animator* a, float seconds) {
        int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < n; ++i) a->Advance(1.0f / 60);
    }
};

}  // namespace

TEST_F(FootballerAnim, ControllersAreSoundAndEveryStateHasAClip) {
    auto sk = Set().skeleton;
    auto clips = Set().clips;
    EXPECT_TRUE(sk->Validate().empty());
    // Validate works on descriptions, so they are built again here; the finished controllers in
    // the shared set are checked for their clips further down.
    for (const AnimatorControllerDesc& d :
         {FootballerControllerDesc(sk, clips), KeeperControllerDesc(sk, clips)}) {
        std::vector<std::string> problems = AnimatorController::Validate(d);
        EXPECT_TRUE(problems.empty()) << d.name << ": " << (problems.empty() ? "" : problems[0]);
    }
    for (const AnimatorControllerPtr& c : {Set().footballer, Set().keeper})
        for (const AnimatorController::State& s : c->states()) {
            ASSERT_FALSE(s.clips.empty()) << c->name() << " " << s.name;
            for (const ClipBinding& b : s.clips) {
                ASSERT_TRUE(b.clip) << c->name() << " " << s.name;
                // A negative channel marks a track whose bone the skeleton lacks. Such a track
                // would move nothing, so a misspelt bone name shows up here.
                for (int ch : b.channelOfTrack) EXPECT_GE(ch, 0) << s.name << ": a track for no bone";
            }
        }
}

// The game addresses states and parameters by name, so a renamed one is found at run time and not
// by the compiler. The goalkeeper's controller must also have the states of an outfield player, as
// the same names are looked up in both.
TEST_F(FootballerAnim, TheStatesAndParametersTheGameUsesExist) {
    using namespace AnimState;
    const char* bothStates[] = {kStandRun, kStop,     kShoot,     kPass,      kCross, kHeader,
                                kFlip,     kTackle,   kFall,      kGetUp,     kHappy, kSad,
                                kWarmup,   kDiveLeft, kDiveRight, kHappyHands};
    const char* triggers[] = {AnimTrigger::kDiveLeft, AnimTrigger::kDiveRight, AnimTrigger::kWarmup,
                              AnimTrigger::kHeader,   AnimTrigger::kFlip,      AnimTrigger::kEndState,
                              AnimTrigger::kReset};
    struct Param {
        const char* name;
        AnimatorParameterType type;
    };
    // The triggers are added to this list below, so that one loop checks the name and the type of
    // each parameter.
    std::vector<Param> params = {{AnimParam::kRunBlend, AnimatorParameterType::Float},
                                 {AnimParam::kHappyHands, AnimatorParameterType::Bool}};
    for (const char* t : triggers) params.push_back({t, AnimatorParameterType::Trigger});
    for (const AnimatorControllerPtr& c : {Set().footballer, Set().keeper}) {
        for (const char* s : bothStates) EXPECT_GE(c->FindState(s), 0) << c->name() << " lacks " << s;
        for (const Param& p : params) {
            int i = c->FindParameter(p.name);
            // This has to stop the test, since a negative index would be used on the parameter
            // list in the next line.
            ASSERT_GE(i, 0) << c->name() << " lacks " << p.name;
            EXPECT_EQ(c->parameters()[i].type, p.type) << p.name;
        }
        EXPECT_EQ(c->states()[c->defaultState()].name, kStandRun);
    }
    // These three are required of the goalkeeper's controller only; nothing is said here about the
    // footballer's.
    for (const char* s : {kBallInHand, kKeeperKick, kCatch}) EXPECT_GE(Set().keeper->FindState(s), 0) << s;
}

TEST_F(FootballerAnim, EveryTriggerIsUsedUpByTheNextAdvanceFromEveryState) {
    // A trigger left waiting would cut short whatever is played next.
    for (const AnimatorControllerPtr& c : {Set().footballer, Set().keeper}) {
        // One animator serves each pair of state and trigger, because Play puts it into the wanted
        // state before the trigger is set.
        Animator* a = MakeAnimator(c);
        for (const AnimatorController::State& s : c->states())
            for (const AnimatorParameter& p : c->parameters()) {
                if (p.type != AnimatorParameterType::Trigger) continue;
                a->Play(s.name);
                a->SetTrigger(p.name);
                a->Advance(1.0f / 60);
                // The check is that the trigger was consumed, not which state came of it. A state
                // that has no use for a trigger must still use it up.
                EXPECT_FALSE(a->GetTrigger(p.name))
                    << c->name() << ": \"" << p.name << "\" waits in " << s.name;
            }
    }
}

// Each case is looked at twice: 0.2 s before its time the state must still be running, and one
// frame after its time the next state must be current with the fade finished. For the shot, with
// 0.4 s, that means still shooting after 12 frames and standing or running after 25.
TEST_F(FootballerAnim, ActionsHandBackWhenTheirClipEnds) {
    struct Case {
        bool keeper;
        const char* state;
        float seconds;     // until the hand-over is complete
        const char* next;  // the state then
    };
    const Case cases[] = {
        {false, AnimState::kStop, 0.3f, AnimState::kStandRun},
        {false, AnimState::kShoot, 0.4f, AnimState::kStandRun},
        {false, AnimState::kPass, 0.4f, AnimState::kStandRun},
        {false, AnimState::kCross, 0.4f, AnimState::kStandRun},
        {false, AnimState::kHeader, 1.0f, AnimState::kStandRun},
        {false, AnimState::kFlip, 1.8f, AnimState::kStandRun},
        {false, AnimState::kTackle, 1.0f, AnimState::kStandRun},
        {false, AnimState::kFall, 1.2f, AnimState::kGetUp},
        {false, AnimState::kGetUp, 0.8f, AnimState::kStandRun},
        {false, AnimState::kDiveLeft, 1.2f, AnimState::kStandRun},
        {true, AnimState::kDiveRight, 1.2f, AnimState::kStandRun},
        {true, AnimState::kShoot, 0.4f, AnimState::kStandRun},
        {true, AnimState::kCatch, 0.45f, AnimState::kBallInHand},
        {true, AnimState::kKeeperKick, 0.7f, AnimState::kStandRun},
    };
    for (const Case& c : cases) {
        // A new animator for each case, so that no fade or leftover time from the one before can
        // shift the timing.
        Animator* a = MakeAnimator(c.keeper ? Set().keeper : Set().footballer);
        a->Play(c.state);
        Step(a, c.seconds - 0.2f);
        EXPECT_EQ(a->GetCurrentStateName(), c.state) << c.state << " left early";
        // The extra frame absorbs rounding when the end of the clip falls right on a frame
        // boundary.
        Step(a, 0.2f + 1.0f / 60);
        EXPECT_EQ(a->GetCurrentStateName(), c.next) << c.state;
        EXPECT_FALSE(a->IsInTransition()) << c.state << ": the fade outlasts the clip";
    }
    // Knocked down and back up in the two seconds a fall lasts.
    Animator* a = MakeAnimator(Set().footballer);
    // The table gives 1.2 s to the fall and 0.8 s to getting up, and here they run on from each
    // other without a Play between them. 2.0 s plus one frame is 121 steps, so time lost in the
    // hand-over between the two would show.
    a->Play(AnimState::kFall);
    Step(a, 2.0f + 1.0f / 60);
    EXPECT_EQ(a->GetCurrentStateName(), AnimState::kStandRun);
}

// Five seconds is 300 steps, well past the longest hand-over in the table above, 1.8 s for the
// flip. A state that hands back at the end of its clip would have left by then.
TEST_F(FootballerAnim, LoopingStatesStayUntilToldOtherwise) {
    for (const char* s : {AnimState::kStandRun, AnimState::kHappy, AnimState::kSad, AnimState::kWarmup}) {
        Animator* a = MakeAnimator(Set().footballer);
        a->Play(s);
        Step(a, 5);
        EXPECT_EQ(a->GetCurrentStateName(), s);
    }
    Animator* k = MakeAnimator(Set().keeper);
    k->Play(AnimState::kBallInHand);
    Step(k, 5);
    EXPECT_EQ(k->GetCurrentStateName(), AnimState::kBallInHand);
}

// This state hangs on a bool and not on a trigger, so it lasts until the bool is cleared. Each
// half second leaves 30 frames for the fade before the state is read.
TEST_F(FootballerAnim, HappyHandsRunsWithArmsUpWhileSet) {
    Animator* a = MakeAnimator(Set().footballer);
    a->SetFloat(AnimParam::kRunBlend, 0.5f);
    a->SetBool(AnimParam::kHappyHands, true);
    Step(a, 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), AnimState::kHappyHands);
    Vector3 hand = a->PositionOf("RightHand"), head = a->PositionOf("Head");
    EXPECT_GT(hand.y, head.y);
    a->SetBool(AnimParam::kHappyHands, false);
    Step(a, 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), AnimState::kStandRun);
}

// At these speeds the pose is compared with one cycle alone, so the blend must not mix in a
// neighbour. 1.3 lies above 0.9 and still has to give the plain sprint.
TEST_F(FootballerAnim, RunBlendPicksTheCycleForTheSpeed) {
    struct Case {
        float runBlend;
        const char* clip;
    };
    const Case cases[] = {{0, "idle"}, {0.12f, "walk"}, {0.45f, "run"}, {0.9f, "sprint"}, {1.3f, "sprint"}};
    for (const Case& c : cases) {
        Animator* a = MakeAnimator(Set().footballer);
        a->SetFloat(AnimParam::kRunBlend, c.runBlend);
        // The start is given as a fraction of the cycle and not in seconds, which is why the
        // expected pose is sampled at 0.3 times the clip's length. A start at 0 would not tell the
        // two apart.
        a->Play(AnimState::kStandRun, 0.3f);
        // Advancing by nothing works out the pose without moving the time on, so both poses stand
        // at the same point of the cycle.
        a->Advance(0);
        AnimationClipPtr clip = Set().clips->Find(c.clip);
        Pose want(Set().skeleton->size());
        SampleClip(BindClip(clip, *Set().skeleton), clip->LocalTime(0.3 * clip->length), want);
        // Rotations are compared by the angle between them, in degrees. That avoids a false
        // mismatch where two quaternions of opposite sign stand for the same rotation.
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_LT(Quaternion::Angle(a->pose().channels[i].rotation, want.channels[i].rotation), 0.1f)
                << c.clip << " bone " << Set().skeleton->bones[i].name;
    }
}

TEST_F(FootballerAnim, NoClipSinksIntoThePitch) {
    for (const std::string& name : Set().clips->names()) {
        AnimationClipPtr clip = Set().clips->Find(name);
        if (name == AnimClip::kHeadLoop) continue;  // a head object's own loop, not a body
        // 61 samples take in both ends of the clip, so the last pose is tested as well as the
        // first.
        for (int i = 0; i <= 60; ++i) {
            float t = clip->length * i / 60;
            std::vector<BoneTransform> m = At(name, t);
            // Joints are points inside the body, so they must keep a little above the ground at
            // height 0 and not just reach it. The assertion ends the test at the first bone that
            // fails.
            for (size_t b = 0; b < m.size(); ++b)
                ASSERT_GT(m[b].position.y, 0.03f)
                    << name << " at " << t << ": " << Set().skeleton->bones[b].name;
        }
    }
}

TEST_F(FootballerAnim, ClipsMoveTheBodyTheWayTheirNamesSay) {
    using enum HumanBone;
    // Model space has x to the body's right, y up and z forward. Times are in seconds. Each
    // condition leaves a margin, so a pose that barely moves the right way still fails.
    struct Case {
        const char* what;
        const char* clip;
        float time;
        // A plain function pointer is enough because the lambdas capture nothing: Of is static and
        // the bone names come from the enum.
        bool (*holds)(const std::vector<BoneTransform>&);
    };
    // The dives ask for both hands on the same side, with the far hand past 0.6 as well as the
    // near one past 0.9. A body leaning one way while an arm reaches the other would fail, and so
    // would a sign swapped in either clip. The two run cases half a cycle apart catch legs that
    // move together or start on the wrong foot.
    const Case cases[] = {
        {"the left foot leads as a run starts", "run", 0,
         [](auto& m) { return Of(m, LeftFoot).z > Of(m, RightFoot).z + 0.3f; }},
        {"the right foot leads half a run later", "run", 0.31f,
         [](auto& m) { return Of(m, RightFoot).z > Of(m, LeftFoot).z + 0.3f; }},
        {"a sprint strides further than a walk", "sprint", 0,
         [](auto& m) { return Of(m, LeftFoot).z - Of(m, RightFoot).z > 0.6f; }},
        {"the shot meets the ball with the right foot in front", "shoot", 0.2f,
         [](auto& m) { return Of(m, RightFoot).z > 0.2f && Of(m, RightFoot).y < 0.5f; }},
        {"the shot follows through high", "shoot", 0.29f,
         [](auto& m) { return Of(m, RightFoot).y > 0.6f && Of(m, RightFoot).z > 0.5f; }},
        {"the pass meets the ball low in front", "pass", 0.2f,
         [](auto& m) { return Of(m, RightFoot).z > 0.15f && Of(m, RightFoot).y < 0.4f; }},
        {"the header meets the ball up in the air", "header", 0.5f,
         [](auto& m) { return Of(m, Head).y > 2.0f; }},
        {"the overhead kick has the foot above the head", "flip", 0.8f,
         [](auto& m) { return Of(m, RightFoot).y > Of(m, Head).y + 0.5f; }},
        {"the slide tackle is down with the right leg out", "tackle", 0.4f,
         [](auto& m) { return Of(m, Hips).y < 0.45f && Of(m, RightFoot).z > 0.7f; }},
        {"a fall ends face down, head forward", "fall", 1.2f,
         [](auto& m) { return Of(m, Hips).y < 0.35f && Of(m, Head).z > 0.6f && Of(m, Head).y < 0.4f; }},
        {"getting up ends standing", "get-up", 0.8f, [](auto& m) { return Of(m, Head).y > 1.6f; }},
        {"a dive to the right reaches right", "dive-right", 0.5f,
         [](auto& m) { return Of(m, RightHand).x > 0.9f && Of(m, LeftHand).x > 0.6f; }},
        {"a dive to the left reaches left", "dive-left", 0.5f,
         [](auto& m) { return Of(m, LeftHand).x < -0.9f && Of(m, RightHand).x < -0.6f; }},
        {"celebrating throws both hands above the head", "celebrate", 0.25f,
         [](auto& m) { return Of(m, LeftHand).y > Of(m, Head).y && Of(m, RightHand).y > Of(m, Head).y; }},
        {"sad hands rest on the hips", "sad", 0,
         [](auto& m) {
             return std::fabs(Of(m, RightHand).y - Of(m, Hips).y) < 0.3f && Of(m, RightHand).x > 0.1f;
         }},
        {"warming up lifts a knee", "warmup", 0, [](auto& m) { return Of(m, LeftLowerLeg).y > 0.75f; }},
        {"the throw releases low and in front", "throw", 0.2f,
         [](auto& m) { return Of(m, RightHand).z > 0.3f && Of(m, RightHand).y < 0.8f; }},
        {"the catch reaches forward", "catch", 0.1f, [](auto& m) { return Of(m, RightHand).z > 0.45f; }},
        {"the goalkeeper stands ready, knees bent", "keeper-ready", 0,
         [](auto& m) { return Of(m, Hips).y < 0.92f && Of(m, RightHand).z > 0.15f; }},
    };
    // The head position is printed with a failure because it soon tells a body that is lying down
    // or facing the wrong way from one limb that is slightly off.
    for (const Case& c : cases) {
        std::vector<BoneTransform> m = At(c.clip, c.time);
        EXPECT_TRUE(c.holds(m)) << c.what << " (head " << Of(m, Head).x << ", " << Of(m, Head).y << ", "
                                << Of(m, Head).z << ")";
    }
}

TEST_F(FootballerAnim, AttachmentPointsSitWhereTheGameExpects) {
    const Skeleton& sk = *Set().skeleton;
    AnimationClipPtr hold = Set().clips->Find("hold-idle");
    Pose p(sk.size());
    SampleClip(BindClip(hold, sk), 0, p);
    // The ball has to be near both hands at once and in front of the body. One distance alone
    // would accept a ball held in a single hand.
    Vector3 ball = sk.PositionOf(RigPoint::kBallInHands, p);
    EXPECT_LT(Distance(ball, sk.PositionOf("LeftHand", p)), 0.35f);
    EXPECT_LT(Distance(ball, sk.PositionOf("RightHand", p)), 0.35f);
    EXPECT_GT(ball.z, 0.25f);
    // The ball at the feet is on the ground in front, whatever the pose.
    for (const char* clip : {"idle", "run", "tackle"}) {
        AnimationClipPtr c = Set().clips->Find(clip);
        Pose q(sk.size());
        // 0.4 of the way in, the running and tackling bodies are well away from their rest pose.
        // Exact equality then holds only if the point takes no motion from an animated bone.
        SampleClip(BindClip(c, sk), c->length * 0.4f, q);
        EXPECT_EQ(sk.PositionOf(RigPoint::kBallAtFeet, q), Vector3(0, 0.25f, 0.7f)) << clip;
    }
    EXPECT_GT(sk.PositionOf(RigPoint::kHair, p).y, sk.PositionOf("Head", p).y + 0.1f);
}

// The rig objects are created under the body and the animator is added to the body afterwards.
// From then on world.Frame has to carry the animated pose into the rig.
TEST_F(FootballerAnim, ARigBuiltFromTheSkeletonFollowsTheAnimatorOfItsOwner) {
    GameObject* body = world.CreateGameObject("footballer");
    body->transform().SetPosition({3, 0, -2});
    Transform* hips = CreateRigObjects(world, *Set().skeleton, body->transform());
    ASSERT_TRUE(hips);
    EXPECT_EQ(hips->gameObject().name, "Hips");
    Animator* a = body->AddComponent<Animator>();
    a->SetController(Set().footballer);
    a->Play(AnimState::kTackle);
    // 24 frames are 0.4 s, the moment at which the tackle case above has the hips down and the
    // right leg out, so the pose is far from standing.
    for (int i = 0; i < 24; ++i) world.Frame(1.0f / 60);
    // The drawn body and the animator's own forward kinematics agree.
    for (const char* bone : {"RightFoot", "LeftHand", "Head", RigPoint::kBallInHands, RigPoint::kHair}) {
        Transform* t = body->transform().Find(bone);
        ASSERT_TRUE(t) << bone;
        // PositionOf gives model space. Adding the body's position is enough to reach world space
        // because the body is neither turned nor scaled here.
        EXPECT_LT(Distance(t->position(), body->transform().position() + a->PositionOf(bone)), 1e-3f) << bone;
    }
    // The ball's place at the feet does not slide with the tackle.
    EXPECT_LT(Distance(body->transform().Find(RigPoint::kBallAtFeet)->position(), Vector3(3, 0.25f, -1.3f)),
              1e-5f);
}

// Each time is compared with the same time one full length later. The samples at 0 and at 0.93 of
// the length lie close to the seam, where a bad wrap would show as a jump.
TEST_F(FootballerAnim, EveryLoopingClipRepeatsAfterItsLength) {
    const Skeleton& sk = *Set().skeleton;
    int loops = 0;
    for (const std::string& name : Set().clips->names()) {
        AnimationClipPtr clip = Set().clips->Find(name);
        if (!clip->loop) continue;
        ++loops;
        ClipBinding b = BindClip(clip, sk);
        for (float t : {0.0f, 0.13f, clip->length * 0.5f, clip->length * 0.93f}) {
            Pose a(sk.size()), c(sk.size());
            SampleClip(b, clip->LocalTime(t), a);
            SampleClip(b, clip->LocalTime(t + clip->length), c);
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_LT(Quaternion::Angle(a.channels[i].rotation, c.channels[i].rotation), 0.1f)
                    << name << " bone " << sk.bones[i].name << " at " << t;
                EXPECT_LT(Distance(a.channels[i].offset, c.channels[i].offset), 1e-4f) << name << " at " << t;
            }
        }
    }
    // Without this the test would pass with nothing compared if the clips lost their loop flag,
    // because clips that do not loop are skipped above.
    EXPECT_GE(loops, 8);
}

// This clip turns the transform of the object it plays on and uses no skeleton, so the rotation is
// read straight from that object.
TEST_F(FootballerAnim, TheHeadLoopTurnsTheHeadAndComesBack) {
    GameObject* head = world.CreateGameObject("HeadLook");
    auto* anim = head->AddComponent<Animation>();
    AnimationClipPtr loop = Set().clips->Find(AnimClip::kHeadLoop);
    ASSERT_TRUE(loop);
    anim->AddClip(loop);
    anim->CrossFade(AnimClip::kHeadLoop, 0);
    anim->Advance(1);
    EXPECT_GT(Quaternion::Angle(head->transform().localRotation(), Quaternion::identity()), 15);
    // Together with the second already played this makes exactly one length. The head must be back
    // at rest, and the clip must still count as playing because it loops.
    anim->Advance(loop->length - 1);
    EXPECT_LT(Quaternion::Angle(head->transform().localRotation(), Quaternion::identity()), 0.01f);
    EXPECT_TRUE(anim->isPlaying());
}
