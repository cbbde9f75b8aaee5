// Sources, voices and the listener on the silent backend, inside a World:
// what a headless match hears, and when it stops hearing it.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The sample count is rounded because seconds times the rate can fall just under a whole number in
// floating point, and cutting it off would then lose a sample.
ClipPtr Constant(const char* name, float level, float seconds) {
    return MakeClip(
        name, std::vector<float>(static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate)), level));
}

class AudioSystemTest : public ::testing::Test {
protected:
    // Declared before the World, so it outlives every source, as in the app.
    AudioSystem audio;
    // Members are destroyed in reverse order, so the world goes first and its sources never hold a
    // pointer to a dead audio system.
    World world;

    AudioSource* MakeSource(ClipPtr clip = nullptr, bool playOnAwake = false) {
        GameObject* obj = world.CreateGameObject("speaker");
        world.BeginBuild();  // so that the fields below are set before Awake, as a builder does
        auto* src = obj->AddComponent<AudioSource>(&audio);
        src->clip = std::move(clip);
        src->playOnAwake = playOnAwake;
        world.EndBuild();
        return src;
    }
    // One frame of the app: the world runs first so that what its sources changed is in place,
    // then the voices move on by unscaled time, which a time scale of 0 does not stop.
    void Frame(float dt) {
        world.Frame(dt);
        audio.Advance(world.time.unscaledDeltaTime);
    }
    // One sample is enough to hear the mix, because the clips are constant and the result is
    // simply the sum of the levels.
    float RenderOne() {
        float out = 0;
        audio.Render(&out, 1);
        return out;
    }
};

}  // namespace

TEST_F(AudioSystemTest, OneShotEndsWhenItsClipWouldHaveFinished) {
    // Frames needed = the first whole frame count whose time reaches length / pitch.
    struct Case {
        float length, pitch, dt;
        int frames;
    } cases[] = {
        {0.5f, 1, 0.016f, 32},     // 31.25 frames of sound
        {0.3f, 1, 0.016f, 19},     // 18.75
        {0.5f, 2, 0.016f, 16},     // 15.6
        {0.2f, 0.5f, 0.015f, 27},  // 26.7
        {1.0f, 1, 1.0f / 30, 30},  // 30 frames of exactly 1/30 s
    };
    // The row of 1/30 s is the delicate one: thirty rounded steps must reach the end of the clip,
    // and falling short by a rounding error would cost a 31st frame.
    for (const Case& c : cases) {
        AudioSource* src = MakeSource();
        src->pitch = c.pitch;
        src->PlayOneShot(Constant("shot", 0.5f, c.length));
        int frames = 0;
        // The bound keeps a voice that never ends from hanging the test; it fails on the frame
        // count instead.
        while (src->isPlaying() && frames < 1000) {
            Frame(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "length " << c.length << " pitch " << c.pitch << " dt " << c.dt;
        EXPECT_EQ(audio.voiceCount(), 0u);
    }
}

TEST_F(AudioSystemTest, SoundPlaysOnWhileTheGameIsPaused) {
    AudioSource* src = MakeSource();
    src->PlayOneShot(Constant("shot", 0.5f, 0.1f));
    world.SetTimeScale(0);
    // Seven frames of 0.02 s make 0.14 s of real time, past the 0.1 s clip, while scaled time
    // stands still.
    for (int i = 0; i < 7; ++i) Frame(0.02f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSystemTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioSource* src = MakeSource(Constant("music", 0.1f, 0.5f));
    src->loop = true;
    src->Play();
    src->PlayOneShot(Constant("a", 0.2f, 2));
    src->PlayOneShot(Constant("b", 0.3f, 2));
    Frame(0.02f);
    // The main clip and both one-shots sound together: 0.1 + 0.2 + 0.3 = 0.6.
    EXPECT_NEAR(RenderOne(), 0.6f, 1e-5f);
    for (int i = 0; i < 60; ++i) Frame(0.02f);  // longer than the looping clip
    EXPECT_TRUE(src->isPlaying());
    // All three voices are still live here: the 0.5 s clip has looped twice, and about 1.2 s of
    // the 2 s one-shots have passed. Stop therefore has to end the one-shots as well as the main
    // clip.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    Frame(0.02f);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(AudioSystemTest, PlayRestartsTheMainClipInsteadOfLayeringIt) {
    AudioSource* src = MakeSource(Constant("music", 0.25f, 1));
    src->Play();
    // Half way through a one-second clip the first voice would still sound, so layering a second
    // one would give 0.5 instead of 0.25.
    Frame(0.5f);
    src->Play();
    EXPECT_NEAR(RenderOne(), 0.25f, 1e-6f);
    EXPECT_EQ(audio.voiceCount(), 1u);
}

TEST_F(AudioSystemTest, VolumeAndMuteChangesReachPlayingVoices) {
    AudioSource* src = MakeSource(Constant("hum", 0.5f, 5));
    src->Play();
    src->PlayOneShot(Constant("shot", 0.5f, 5), 0.5f);  // 0.25 at full volume
    EXPECT_NEAR(RenderOne(), 0.75f, 1e-6f);
    // Both voices follow the source's volume, and the one-shot keeps its own factor under it: (0.5
    // + 0.5 * 0.5) * 0.4 = 0.3.
    src->volume = 0.4f;
    Frame(0.02f);
    EXPECT_NEAR(RenderOne(), 0.3f, 1e-6f);
    src->mute = true;
    Frame(0.02f);
    EXPECT_EQ(RenderOne(), 0.0f);
    EXPECT_TRUE(src->isPlaying());  // muted, not stopped
}

TEST_F(AudioSystemTest, ListenerVolumeZeroSilencesEverySource) {
    AudioSource* music = MakeSource(Constant("music", 0.3f, 5));
    AudioSource* button = MakeSource();
    music->Play();
    button->PlayOneShot(Constant("click", 0.2f, 1));
    audio.SetListenerVolume(0);
    EXPECT_EQ(RenderOne(), 0.0f);
    // No frame runs between setting the listener volume and rendering, because it is applied in
    // the mix and not passed on by the sources: (0.3 + 0.2) * 0.5 = 0.25.
    audio.SetListenerVolume(0.5f);
    EXPECT_NEAR(RenderOne(), 0.25f, 1e-6f);
    // The value is clamped when it is stored, so the getter gives 1 and not 7.
    audio.SetListenerVolume(7);
    EXPECT_EQ(audio.listenerVolume(), 1.0f);
}

TEST_F(AudioSystemTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
    AudioSource* on = MakeSource(Constant("hum", 0.1f, 5), true);
    AudioSource* off = MakeSource(Constant("hum", 0.1f, 5), false);
    // No frame has run yet: the clip starts while MakeSource finishes building, when the source
    // wakes with its fields already set.
    EXPECT_TRUE(on->isPlaying());
    EXPECT_FALSE(off->isPlaying());
}

TEST_F(AudioSystemTest, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource* a = MakeSource(Constant("hum", 0.1f, 5), true);
    AudioSource* b = MakeSource(Constant("hum", 0.1f, 5), true);
    a->gameObject().SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    a->Play();  // an inactive source cannot play
    EXPECT_FALSE(a->isPlaying());
    // The clip of b has nearly all its five seconds left, so only the destruction of its object
    // can bring the count to 0.
    world.Destroy(&b->gameObject());
    Frame(0.02f);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(AudioSystemTest, VoicesOfASceneEndWithTheScene) {
    world.RegisterScene("loud", [this](World& w) {
        // Nothing calls Play here, so the voice counted below comes from playOnAwake being on by
        // default. It also needs the source to wake after this function returns, since the clip is
        // set only after the component is added.
        auto* src = w.CreateGameObject("speaker")->AddComponent<AudioSource>(&audio);
        src->clip = Constant("hum", 0.1f, 60);
        src->loop = true;
    });
    world.RegisterScene("quiet", [](World&) {});
    world.LoadSceneNow("loud");
    Frame(0.02f);
    EXPECT_EQ(audio.voiceCount(), 1u);
    // The looping voice cannot end by itself. The frame that follows carries out the scene change
    // and must also clear the voice left by the old scene.
    world.LoadScene("quiet");
    Frame(0.02f);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioSourceWithoutSystem, EveryCallIsASilentNoOp) {
    World world;
    // Without an AudioSystem argument the source has nowhere to send voices, so each call has to
    // cope with that, even with a valid clip set.
    auto* src = world.CreateGameObject("speaker")->AddComponent<AudioSource>();
    src->clip = MakeClip("hum", std::vector<float>(100, 0.1f));
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    src->Stop();
}

TEST(AudioSystemVoices, NothingToPlayStartsNothing) {
    AudioSystem audio;
    // When there is nothing to play, the returned VoiceId tests as false, so callers can tell a
    // refusal from a started voice.
    EXPECT_FALSE(audio.Play(nullptr, {}));
    EXPECT_FALSE(audio.Play(MakeClip("empty", {}), {}));
    EXPECT_EQ(audio.voiceCount(), 0u);
    audio.Stop(VoiceId{});  // harmless
    // An id that was never handed out counts as not playing.
    EXPECT_FALSE(audio.IsPlaying(VoiceId{12345}));
}

TEST(AudioSystemVoices, SourcesGoneWithoutBeingDisabledStopAtTheNextFrame) {
    AudioSystem audio;
    {
        World world;  // tearing a world down destroys its objects without disabling them
        auto* src = world.CreateGameObject("speaker")->AddComponent<AudioSource>(&audio);
        src->loop = true;
        src->clip = MakeClip("hum", std::vector<float>(100, 0.1f));
        src->Play();
        ASSERT_EQ(audio.voiceCount(), 1u);
    }
    // No time passes in this call, and the voice loops, so it can only be dropped because its
    // source is gone.
    audio.Advance(0);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

namespace {

// A clip made from a recipe when first needed.
TEST(LazyClip, MadeOnceWhenFirstNeededEvenFromTwoThreads) {
    std::atomic<int> made{0};
    engine::ClipPtr clip = engine::MakeLazyClip("tone", [&made] {
        ++made;
        return std::vector<float>(441, 0.5f);
    });
    EXPECT_FALSE(clip->ready());
    // Both threads may need the samples at once: Make asks for them directly, and sampleCount has
    // to make the clip because no length was stated. One must wait for the other, or the recipe
    // would run twice.
    std::thread other([&] { clip->Make(); });
    EXPECT_EQ(clip->sampleCount(), 441u);
    // Joining first ensures that the other thread has finished with the clip and the counter
    // before they are checked.
    other.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_TRUE(clip->ready());
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);
}

// A stated length is known without making; what the recipe makes is fitted to it.
TEST(LazyClip, StatedLengthIsKnownUnmadeAndKeptWhenMade) {
    struct Case {
        size_t made;
        bool other;
    };
    // Against a stated 441 samples, a recipe that gives 300 is filled up with silence, so its last
    // sample is 0, and one that gives 600 is cut, so its last is still 0.5. Both are reported by
    // madeOtherCount.
    for (const Case& c : {Case{441, false}, Case{300, true}, Case{600, true}}) {
        engine::ClipPtr clip =
            engine::MakeLazyClip("tone", 441, [&c] { return std::vector<float>(c.made, 0.5f); });
        EXPECT_EQ(clip->sampleCount(), 441u);
        EXPECT_FLOAT_EQ(clip->length(), 0.01f);
        // Asking for the count and the length must not run the recipe; the call to samples below
        // is what does.
        EXPECT_FALSE(clip->ready());
        ASSERT_EQ(clip->samples().size(), 441u) << c.made;
        EXPECT_EQ(clip->madeOtherCount(), c.other) << c.made;
        EXPECT_EQ(clip->samples().back(), c.made >= 441 ? 0.5f : 0.0f) << c.made;
    }
}

}  // namespace
