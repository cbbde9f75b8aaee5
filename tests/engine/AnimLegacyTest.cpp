// The legacy one-clip player: wrap modes, per-clip speed, cross-fades, and
// keys taken as offsets from where the object stands.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Moves the object up by 0 to 1 over one second.
AnimationClipPtr Rise(const std::string& name = "rise") {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = 1;
    // Linear keys make the height equal to the clip time, so the tests can read the time reached
    // straight from the object's height.
    c->interpolation = Interpolation::Linear;
    // The track's empty name stands for the object that holds the Animation itself, which is why
    // the tests read the result from its own transform.
    c->tracks.push_back({"", {}, {{0, {0, 0, 0}}, {1, {0, 1, 0}}}, {}});
    return c;
}

struct Legacy : ::testing::Test {
    World world;
    GameObject* obj = nullptr;
    Animation* anim = nullptr;
    void SetUp() override {
        // With echo off the lines are still collected in the log, where the test for unknown clips
        // counts them.
        world.log.echo = false;
        obj = world.CreateGameObject("prop");
        // A rest placement away from the origin tells offsets from absolute positions: keys with x
        // = 0 must leave the object at x = 5.
        obj->transform().SetLocalPosition({5, 0, 0});
        anim = obj->AddComponent<Animation>();
    }
    float Height() const { return obj->transform().localPosition().y; }
};

}  // namespace

TEST_F(Legacy, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        WrapMode mode;
        float after;
        float height;
        bool playing;
    };
    // On the way back PingPong gives 2 - 1.25 = 0.75, and after two seconds it climbs again, so
    // 2.25 gives 0.25. Once and ClampForever both hold the last height, 1, and differ only in
    // whether the clip still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, 0.5f, 0.5f, true},       {WrapMode::Once, 1.5f, 1, false},
        {WrapMode::Loop, 1.25f, 0.25f, true},     {WrapMode::PingPong, 1.25f, 0.75f, true},
        {WrapMode::PingPong, 2.25f, 0.25f, true}, {WrapMode::ClampForever, 3, 1, true},
        {WrapMode::Default, 1.5f, 1, false},  // the clip does not loop: once
    };
    for (const Case& c : cases) {
        // The rows share one component, so adding the clip again under the same name and playing
        // it has to start from time 0.
        anim->AddClip(Rise());
        (*anim)["rise"]->wrapMode = c.mode;
        ASSERT_TRUE(anim->Play("rise"));
        anim->Advance(c.after);
        // The first row leaves the object at height 0.5, yet the second expects 1 and not 1.5: the
        // rest placement must not be taken again from an object the clip has already moved.
        EXPECT_NEAR(Height(), c.height, 1e-4) << static_cast<int>(c.mode) << " after " << c.after;
        EXPECT_EQ(anim->isPlaying(), c.playing) << static_cast<int>(c.mode) << " after " << c.after;
        EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 5) << "keys are offsets from the rest placement";
    }
}

TEST_F(Legacy, EachClipHasItsOwnSpeed) {
    anim->AddClip(Rise());
    (*anim)["rise"]->speed = 0.2f;
    anim->CrossFade("rise", 0);  // at once
    anim->Advance(1);
    // One second at speed 0.2 reaches clip time 0.2, and since the clip is one second long its
    // normalized time is 0.2 too.
    EXPECT_NEAR(Height(), 0.2f, 1e-4);
    EXPECT_NEAR((*anim)["rise"]->normalizedTime(), 0.2f, 1e-5);
}

TEST_F(Legacy, CrossFadeMovesTheWeightOverTheFade) {
    auto sink = std::make_shared<AnimationClip>(*Rise("sink"));
    // A single key holds its value for the whole clip, so sink asks for height -1 at every moment
    // and the height shows nothing but the weights.
    sink->tracks[0].position = {{0, {0, -1, 0}}};
    anim->AddClip(Rise("rise"));
    (*anim)["rise"]->wrapMode = WrapMode::Loop;
    anim->AddClip(sink);
    (*anim)["rise"]->speed = 0;  // hold rise at height 0
    anim->Play("rise");
    anim->CrossFade("sink", 0.5f);
    // Half of the 0.5 s fade gives sink the weight 0.5, so the height is 0.5 * 0 + 0.5 * -1 =
    // -0.5. The second half completes the fade, which also stops rise.
    anim->Advance(0.25f);
    EXPECT_NEAR((*anim)["sink"]->weight, 0.5f, 1e-5);
    EXPECT_NEAR(Height(), -0.5f, 1e-4);
    anim->Advance(0.25f);
    EXPECT_NEAR(Height(), -1, 1e-4);
    EXPECT_FALSE(anim->IsPlaying("rise"));
    EXPECT_TRUE(anim->IsPlaying("sink"));
}

TEST_F(Legacy, UnknownClipsAreLoggedAndChangeNothing) {
    anim->AddClip(Rise());
    anim->Play("rise");
    EXPECT_FALSE(anim->Play("HeadLoop2"));
    anim->CrossFade("HeadLoop2", 0.2f);
    EXPECT_TRUE(anim->IsPlaying("rise"));
    EXPECT_EQ((*anim)["HeadLoop2"], nullptr);
    // Play and CrossFade each log the line once, while looking the name up with the index operator
    // returns null and logs nothing, hence two.
    int lines = 0;
    for (const std::string& l : world.log.All()) lines += l == "Animation prop: no clip \"HeadLoop2\"";
    EXPECT_EQ(lines, 2);
}

TEST_F(Legacy, PlaysItsDefaultClipFromTheFirstFrameByScaledTime) {
    anim->clip = Rise();
    // The first frame both starts the clip and advances it by the full 0.25 s, so no frame is lost
    // to starting.
    world.Frame(0.25f);
    EXPECT_TRUE(anim->IsPlaying("rise"));
    EXPECT_NEAR(Height(), 0.25f, 1e-4);
    world.SetTimeScale(0);
    // At time scale 0 these frames add nothing, and the clip later goes on from 0.25 instead of
    // catching up.
    for (int i = 0; i < 5; ++i) world.Frame(0.25f);
    EXPECT_NEAR(Height(), 0.25f, 1e-4);
    world.SetTimeScale(1);
    world.Frame(0.25f);
    EXPECT_NEAR(Height(), 0.5f, 1e-4);
}
