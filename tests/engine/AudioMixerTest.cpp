// The mixing core on plain buffers: what the device callback and the silent
// backend both rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

ClipPtr Constant(float level, int samples) {
    return MakeClip("constant", std::vector<float>(samples, level));
}

ClipPtr Ramp(int samples) {
    std::vector<float> s(samples);
    // Each sample holds its own index divided by the count, so an output value tells where the
    // mixer was reading: 0.10 from a ramp of 100 is sample 10.
    for (int i = 0; i < samples; ++i) s[i] = static_cast<float>(i) / samples;
    return MakeClip("ramp", std::move(s));
}

MixVoice Voice(ClipPtr clip, float volume = 1, float pitch = 1, bool loop = false) {
    MixVoice v;
    // Every voice gets the same id, so the tests tell voices apart by their index in the vector.
    v.id = VoiceId{1};
    v.clip = std::move(clip);
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    return v;
}

}  // namespace

TEST(AudioMixer, ListenerVolumeScalesTheWholeMix) {
    // The two voices add up to 0.2 + 0.2 * 0.5 = 0.3 before the listener volume, which is held
    // between 0 and 1: 2 counts as 1, and -1 as 0.
    struct Case {
        float listener, expected;
    } cases[] = {{1, 0.3f}, {0.5f, 0.15f}, {0.25f, 0.075f}, {0, 0}, {2, 0.3f} /* at most full */, {-1, 0}};
    for (const Case& c : cases) {
        std::vector<MixVoice> voices = {Voice(Constant(0.2f, 1000)), Voice(Constant(0.2f, 1000), 0.5f)};
        // The buffer starts with a value no mix can give, so the test fails if MixVoices adds to
        // the old contents or leaves a sample unwritten.
        std::vector<float> out(256, 99.0f);
        MixVoices(voices, out.data(), static_cast<int>(out.size()), c.listener);
        for (float v : out) ASSERT_NEAR(v, c.expected, 1e-6f) << "listener " << c.listener;
    }
}

TEST(AudioMixer, LoudSumsAreClampedNotWrapped) {
    // The clamp belongs on the finished sum. Clamping after each voice would cut 1.6 to 1 and end
    // at 1 - 0.9 - 0.9 = -0.8 instead of -0.2.
    std::vector<MixVoice> voices = {Voice(Constant(0.8f, 100)), Voice(Constant(0.8f, 100)),
                                    Voice(Constant(-0.9f, 100)), Voice(Constant(-0.9f, 100))};
    std::vector<float> out(50);
    MixVoices(voices, out.data(), 50, 1);  // 0.8 + 0.8 - 0.9 - 0.9 = -0.2
    EXPECT_NEAR(out[0], -0.2f, 1e-6f);
    // Each clip has 100 samples and a call takes 50, so the two loud voices still have their
    // second half to play here.
    voices.resize(2);
    MixVoices(voices, out.data(), 50, 1);  // 1.6 is clamped
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(AudioMixer, OneShotEndsAtItsLastSampleAndLeavesSilence) {
    std::vector<MixVoice> voices = {Voice(Constant(0.5f, 100))};
    std::vector<float> out(256);
    MixVoices(voices, out.data(), 256, 1);
    EXPECT_TRUE(voices[0].finished);
    EXPECT_NEAR(out[98], 0.5f, 1e-6f);
    for (int i = 100; i < 256; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    // A finished voice adds nothing to later buffers.
    MixVoices(voices, out.data(), 256, 1);
    for (float v : out) ASSERT_EQ(v, 0.0f);
}

TEST(AudioMixer, LoopingVoiceWrapsToItsStart) {
    // 250 frames of a 100-sample loop wrap twice and stop at position 50, and outputs 10, 110 and
    // 210 all read sample 10.
    std::vector<MixVoice> voices = {Voice(Ramp(100), 1, 1, true)};
    std::vector<float> out(250);
    MixVoices(voices, out.data(), 250, 1);
    EXPECT_FALSE(voices[0].finished);
    EXPECT_NEAR(out[10], 0.10f, 1e-6f);
    EXPECT_NEAR(out[110], 0.10f, 1e-6f);
    EXPECT_NEAR(out[210], 0.10f, 1e-6f);
    EXPECT_NEAR(voices[0].position, 50, 1e-9);
}

TEST(AudioMixer, PitchChangesTheRateOfReading) {
    struct Case {
        float pitch;
        int sample;
        float expected;
        int framesToEnd;
    } cases[] = {
        {2, 10, 0.20f, 50},       // every other sample
        {0.5f, 11, 0.055f, 200},  // halfway between samples 5 and 6
        {1, 10, 0.10f, 100},
    };
    // The output at frame n reads position n * pitch, blending neighbours: frame 11 at pitch 0.5
    // reads 5.5, between 0.05 and 0.06. The voice lasts 100 / pitch frames.
    for (const Case& c : cases) {
        std::vector<MixVoice> voices = {Voice(Ramp(100), 1, c.pitch)};
        std::vector<float> out(400);
        MixVoices(voices, out.data(), 400, 1);
        EXPECT_NEAR(out[c.sample], c.expected, 1e-5f) << "pitch " << c.pitch;
        // The last frame and the one after it pin the end exactly. At pitch 0.5 frame 199 reads
        // position 99.5, beyond the last sample, and must still sound.
        EXPECT_NE(out[c.framesToEnd - 1], 0.0f) << "pitch " << c.pitch;
        EXPECT_EQ(out[c.framesToEnd], 0.0f) << "pitch " << c.pitch;
    }
}

// The silent backend's clock must end voices exactly when the device would.
TEST(AudioMixer, AdvancingAgreesWithMixing) {
    // Five chunks of 300 make 1500 frames, enough for the 1000-sample clip to end inside a chunk
    // at each pitch: after about 1334 frames at 0.75, 1000 at 1 and 667 at 1.5.
    for (float pitch : {1.0f, 0.75f, 1.5f}) {
        for (bool loop : {false, true}) {
            MixVoice mixed = Voice(Constant(0.1f, 1000), 1, pitch, loop), advanced = mixed;
            std::vector<MixVoice> voices = {mixed};
            std::vector<float> out(300);
            for (int chunk = 0; chunk < 5; ++chunk) {
                MixVoices(voices, out.data(), 300, 1);
                AdvanceVoice(advanced, 300);
                ASSERT_EQ(voices[0].finished, advanced.finished) << pitch << " chunk " << chunk;
                // Once a voice has finished only the flag has to agree; where its position came to
                // rest is not compared.
                if (!advanced.finished) {
                    ASSERT_NEAR(voices[0].position, advanced.position, 1e-6);
                }
            }
        }
    }
}

TEST(AudioMixer, VoicesWithoutSamplesFinishAtOnce) {
    // A null clip and a clip without samples take the same way out, and the buffer of ones shows
    // that silence is still written when no voice sounds.
    std::vector<MixVoice> voices = {Voice(nullptr), Voice(MakeClip("empty", {}))};
    std::vector<float> out(16, 1.0f);
    MixVoices(voices, out.data(), 16, 1);
    EXPECT_TRUE(voices[0].finished && voices[1].finished);
    for (float v : out) EXPECT_EQ(v, 0.0f);
}
