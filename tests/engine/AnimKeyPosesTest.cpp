// Authoring humanoid clips as key poses: grounding, mirroring, merging and
// the tracks a clip gets, on the engine's humanoid skeleton.
#include <gtest/gtest.h>

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/HumanoidKeyPoses.h"
#include "engine/anim/HumanoidSkeleton.h"

using namespace engine;
using enum HumanBone;

namespace {

// A knee raised high: the standing foot is the lowest point.
const KeyPose kKneeUp{{{LeftUpperLeg, {-80, 0, -5}}, {LeftLowerLeg, {90, 0, 0}}, {Spine, {10, 4, 2}}}};

// Mirroring puts the weight on the other leg, so each sole gets its turn as the lowest point, and
// the empty pose covers a figure with no angles at all.
TEST(AnimKeyPoses, GroundedPutsTheLowestPointAtTheLift) {
    for (float lift : {0.0f, 0.3f}) {
        for (const KeyPose& pose : {KeyPose{}, kKneeUp, Mirror(kKneeUp)}) {
            EXPECT_NEAR(LowestPoint(Grounded(pose, lift)), lift, 1e-4f) << "lift " << lift;
        }
    }
    // Lying down: the body's surface, not a sole, rests on the ground.
    KeyPose lying{{{Hips, {90, 0, 0}}}};
    EXPECT_NEAR(LowestPoint(Grounded(lying)), 0, 1e-4f);
    // The drop of more than half a unit shows that hips is an offset from the rest placement, not
    // a height above the ground, which could not be negative here.
    EXPECT_LT(Grounded(lying).hips.y, -0.5f);
}

TEST(AnimKeyPoses, MirrorSwapsTheSidesAndTurnsBackAboutYAndZ) {
    KeyPose m = Mirror(KeyPose{{{LeftUpperLeg, {-80, 3, -5}}, {Spine, {10, 4, 2}}}, {0.1f, 0.2f, 0.3f}});
    ASSERT_EQ(m.angles.size(), 2u);
    EXPECT_EQ(m.angles[0].bone, RightUpperLeg);
    // A reflection in the plane x = 0 keeps a turn about X and reverses turns about Y and Z, so
    // (-80, 3, -5) becomes (-80, -3, 5).
    EXPECT_EQ(m.angles[0].degrees, Vector3(-80, -3, 5));
    EXPECT_EQ(m.angles[1].bone, Spine);
    // A bone in the middle keeps its name but still has its Y and Z turns reversed, or a lean to
    // one side would survive the mirroring.
    EXPECT_EQ(m.angles[1].degrees, Vector3(10, -4, -2));
    EXPECT_EQ(m.hips, Vector3(-0.1f, 0.2f, 0.3f));
    // The model-space pose is the mirror image: the raised knee changes side.
    auto sk = MakeHumanoidSkeleton();
    Vector3 left = sk->PositionOf("LeftLowerLeg", ToPose(kKneeUp));
    Vector3 right = sk->PositionOf("RightLowerLeg", ToPose(Mirror(kKneeUp)));
    EXPECT_NEAR(left.x, -right.x, 1e-5f);
    EXPECT_NEAR(left.y, right.y, 1e-5f);
    EXPECT_NEAR(left.z, right.z, 1e-5f);
}

TEST(AnimKeyPoses, MergeReplacesNamedAnglesAndKeepsTheHipsUnlessAsked) {
    KeyPose base{{{Spine, {1, 0, 0}}, {Head, {2, 0, 0}}}, {0, 0.5f, 0}};
    KeyPose over{{{Head, {9, 0, 0}}, {Neck, {3, 0, 0}}}, {0, 0.1f, 0}};
    KeyPose merged = Merge(base, over);
    // Base angles keep their places and new bones follow them: Spine, Head with the new value,
    // then Neck, so 2 + 2 angles with one shared bone make 3.
    ASSERT_EQ(merged.angles.size(), 3u);
    EXPECT_EQ(merged.angles[1].degrees, Vector3(9, 0, 0));
    EXPECT_EQ(merged.angles[2].bone, Neck);
    EXPECT_EQ(merged.hips, Vector3(0, 0.5f, 0));
    EXPECT_EQ(Merge(base, over, true).hips, Vector3(0, 0.1f, 0));
}

TEST(AnimKeyPoses, AClipHasATrackForEveryNamedBoneWithAKeyAtEveryTime) {
    AnimationClip clip = ClipFromKeyPoses(
        "step", 1, true, {{0, KeyPose{{{Head, {5, 0, 0}}}}}, {0.5f, kKneeUp}}, {{0.5f, "Step"}});
    EXPECT_TRUE(ValidateClip(clip).empty());
    for (const char* bone : {"Head", "LeftUpperLeg", "LeftLowerLeg", "Spine"}) {
        const AnimationTrack* t = clip.FindTrack(bone);
        ASSERT_TRUE(t) << bone;
        // Head is named only at time 0 and the legs only at 0.5, yet each track has both keys;
        // without the filler key a bone would hold its one value through the whole clip.
        ASSERT_EQ(t->rotation.size(), 2u) << bone;
        EXPECT_TRUE(t->position.empty()) << bone << ": the hips did not move";
    }
    EXPECT_EQ(clip.FindTrack("Head")->rotation[1].value, Vector3())
        << "a key that does not name a bone rests it";
    EXPECT_FALSE(clip.FindTrack("RightFoot"));
    EXPECT_FALSE(clip.FindTrack("Hips"));
    // Grounded keys move the hips, and fill the gap round the loop's seam.
    std::vector<PoseKey> keys = GroundedKeys({{0, KeyPose{}}, {0.5f, kKneeUp}}, 1, 1);
    // One key is added in the middle of each gap: 0.25 between 0 and 0.5, and 0.75 between 0.5 and
    // the loop's end at 1, where the first pose comes round again.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_FLOAT_EQ(keys[1].time, 0.25f);
    EXPECT_FLOAT_EQ(keys[3].time, 0.75f);
    for (const PoseKey& k : keys) EXPECT_NEAR(LowestPoint(k.pose), 0, 1e-4f) << k.time;
    AnimationClip grounded = ClipFromKeyPoses("grounded", 1, true, keys);
    ASSERT_TRUE(grounded.FindTrack("Hips"));
    EXPECT_EQ(grounded.FindTrack("Hips")->position.size(), 4u);
}

TEST(AnimKeyPoses, OverrideTracksTakesTheBonesTheOtherClipAnimates) {
    AnimationClip legs = ClipFromKeyPoses("legs", 1, false, {{0, kKneeUp}, {1, KeyPose{}}});
    AnimationClip arms =
        ClipFromKeyPoses("arms", 1, false, {{0, KeyPose{{{Spine, {-20, 0, 0}}, {LeftHand, {0, 0, 30}}}}}});
    AnimationClip both = OverrideTracks(legs, arms, "both");
    EXPECT_EQ(both.name, "both");
    EXPECT_EQ(both.FindTrack("Spine")->rotation[0].value, Vector3(-20, 0, 0));
    // The first clip has two Spine keys and the second has one, so a count of 1 shows that the
    // whole track is replaced and keys are not merged by time.
    EXPECT_EQ(both.FindTrack("Spine")->rotation.size(), 1u);
    EXPECT_TRUE(both.FindTrack("LeftHand"));
    EXPECT_EQ(both.FindTrack("LeftLowerLeg")->rotation.size(), 2u) << "the legs stay the first clip's";
}

}  // namespace
