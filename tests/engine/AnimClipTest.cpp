// Keyframe sampling, clip checks and the clip library.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/HumanoidSkeleton.h"

using namespace engine;

namespace {

// The keys go into the rotation channel. The clip's name matters too, since the validation test
// looks for "test" in the messages.
AnimationClip OneTrack(std::vector<VectorKey> keys, float length, bool loop, Interpolation interp) {
    AnimationClip c;
    c.name = "test";
    c.length = length;
    c.loop = loop;
    c.interpolation = interp;
    c.tracks.push_back({"bone", std::move(keys), {}, {}});
    return c;
}

// LocalTime first wraps or clamps the seconds into the clip, and SampleKeys then works on that
// local time. The x read here is the raw key component and not a quaternion's, so it can be
// compared with the key values directly.
float SampleX(const AnimationClip& c, double seconds) {
    return SampleKeys(c.tracks[0].rotation, c.LocalTime(seconds), c, {}).x;
}

}  // namespace

TEST(AnimClipSampling, KeysAndGapsForEachWrapAndInterpolation) {
    struct Case {
        const char* what;
        bool loop;
        Interpolation interp;
        double at;
        float want;
    };
    // Keys 0 at t=0 and 10 at t=0.5 of a 1 s clip.
    const Case cases[] = {
        {"linear half way", false, Interpolation::Linear, 0.25, 5},
        {"smooth passes through a key", false, Interpolation::Smooth, 0.5, 10},
        {"smooth eases symmetrically", false, Interpolation::Smooth, 0.25, 5},
        {"one-shot holds its last key", false, Interpolation::Linear, 0.9, 10},
        {"one-shot clamps past the end", false, Interpolation::Smooth, 7.0, 10},
        {"one-shot holds before the start", false, Interpolation::Linear, -1.0, 0},
        {"loop returns to the first key over the gap", true, Interpolation::Linear, 0.75, 5},
        {"loop wraps the time", true, Interpolation::Linear, 3.25, 5},
        {"loop at its length is its start", true, Interpolation::Linear, 1.0, 0},
    };
    for (const Case& c : cases) {
        // In the looping cases the gap after the last key runs from 0.5 to 1, where the first key
        // comes round again, so 0.75 is half way back from 10 to 0. A time of 3.25 wraps to 0.25
        // and also gives 5.
        AnimationClip clip = OneTrack({{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}}, 1, c.loop, c.interp);
        EXPECT_NEAR(SampleX(clip, c.at), c.want, 1e-4) << c.what;
    }
}

TEST(AnimClipSampling, LoopSeamKeyIsTheFirstKeyAgain) {
    // A loop authored with a closing key at its length must not stop at the seam.
    AnimationClip open = OneTrack({{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}}, 1, true, Interpolation::Smooth);
    // Smooth interpolation depends on neighbouring keys, so the closing key must be treated as the
    // first key again and not as an extra neighbour. The sample times fall on both sides of the
    // middle key and close to the seam.
    AnimationClip closed =
        OneTrack({{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}, {1, {0, 0, 0}}}, 1, true, Interpolation::Smooth);
    for (double t : {0.1, 0.4, 0.6, 0.95, 0.999})
        EXPECT_NEAR(SampleX(open, t), SampleX(closed, t), 1e-4) << t;
}

TEST(AnimClipChecks, BadClipsAreNamedWithTheField) {
    struct Case {
        const char* what;
        AnimationClip clip;
        const char* mentions;
    };
    // Each case below starts from this valid clip and breaks one rule, since exactly one problem
    // is expected from it.
    auto base = [] { return OneTrack({{0, {}}, {0.5f, {}}}, 1, false, Interpolation::Linear); };
    std::vector<Case> cases;
    {
        AnimationClip c = base();
        c.length = 0;
        // With a length of 0 the key at 0.5 s would lie past the end and add a second problem, so
        // the tracks are removed.
        c.tracks.clear();
        cases.push_back({"zero length", c, "length"});
    }
    {
        AnimationClip c = base();
        // The message names key 1, the one that steps back in time, not the key before it.
        c.tracks[0].rotation = {{0.5f, {}}, {0.2f, {}}};
        cases.push_back({"keys out of order", c, "track \"bone\" rotation key 1"});
    }
    {
        AnimationClip c = base();
        c.tracks[0].position = {{1.5f, {}}};
        cases.push_back({"key after the end", c, "track \"bone\" position key 0"});
    }
    {
        AnimationClip c = base();
        c.tracks.push_back(c.tracks[0]);
        cases.push_back({"two tracks for one target", c, "appears twice"});
    }
    {
        AnimationClip c = base();
        c.tracks[0].scale = {{0, {NAN, 1, 1}}};
        cases.push_back({"not a number", c, "finite"});
    }
    {
        AnimationClip c = base();
        c.loop = true;
        // A key placed exactly at a loop's length stands for the same moment as the first key, so
        // 30 degrees there against 0 at the start would be a visible jump.
        c.tracks[0].rotation = {{0, {0, 0, 0}}, {1, {0, 30, 0}}};
        cases.push_back({"a loop that jumps at its seam", c, "must repeat its first key"});
    }
    {
        AnimationClip c = base();
        // Event "a" is the one reported, because it comes second in the list with the earlier
        // time.
        c.events = {{0.6f, "b"}, {0.2f, "a"}};
        cases.push_back({"events out of order", c, "event \"a\""});
    }
    for (const Case& c : cases) {
        std::vector<std::string> problems = ValidateClip(c.clip);
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find("clip \"test\""), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.mentions), std::string::npos) << c.what << ": " << problems[0];
        ClipLibrary lib;
        // Add has to refuse the same clips that ValidateClip reports, and the size check shows
        // that nothing is kept when it throws.
        EXPECT_THROW(lib.Add(c.clip), std::invalid_argument) << c.what;
        EXPECT_EQ(lib.size(), 0u) << c.what;
    }
    EXPECT_TRUE(ValidateClip(base()).empty());
}

TEST(AnimClipLibrary, TracksBindToBonesByName) {
    std::shared_ptr<const Skeleton> sk = MakeHumanoidSkeleton();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "nod";
    clip->tracks.push_back({"Head", {{0, {30, 0, 0}}}, {}, {}});
    clip->tracks.push_back({"Tail", {{0, {10, 0, 0}}}, {}, {}});  // no such bone: skipped
    // Binding matches track names to bones. "Tail" has no bone, and the loop below checks that its
    // 10 degree turn does not end up on some other one.
    ClipBinding b = BindClip(clip, *sk);
    Pose p(sk->size());
    SampleClip(b, 0, p);
    int head = sk->FindBone("Head");
    for (size_t i = 0; i < p.size(); ++i) {
        float angle = Quaternion::Angle(p.channels[i].rotation, Quaternion::identity());
        // The head should be tilted by its 30 degrees and the remaining bones left unrotated,
        // which would also reveal a track bound to the wrong index.
        EXPECT_NEAR(angle, static_cast<int>(i) == head ? 30.0f : 0.0f, 1e-3) << sk->bones[i].name;
    }
}
