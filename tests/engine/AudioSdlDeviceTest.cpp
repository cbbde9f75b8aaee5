// The SDL backend end to end, on SDL's file-writing driver: what the device
// callback mixed under the lock is read back from the file it wrote.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<float> ReadFloats(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

}  // namespace

TEST(AudioSdlDevice, CallbackMixesVoicesAtTheListenerVolume) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("toop-audio-device-test-" + std::to_string(getpid()) + ".raw"))
                                 .string();
    std::filesystem::remove(path);
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", path);
        Log log;
        log.echo = false;
        AudioSystem audio(AudioBackend::Sdl, &log);
        // Until the main thread takes the device it is opening: what is asked
        // for meanwhile waits, and is heard whole once the device is open.
        ASSERT_TRUE(audio.opening());
        EXPECT_EQ(audio.backend(), AudioBackend::Null);
        audio.SetListenerVolume(0.5f);
        const VoiceId id = audio.Play(MakeClip("tone", std::vector<float>(2205, 0.25f)), {});
        EXPECT_TRUE(audio.IsPlaying(id));
        EXPECT_EQ(audio.voiceCount(), 0u);
        audio.FinishOpening();
        if (audio.backend() != AudioBackend::Sdl)
            GTEST_SKIP() << "no disk audio driver: " << log.All().back();
        EXPECT_FALSE(audio.opening());
        // The driver consumes in real time; wait for the clip to run out.
        for (int i = 0; i < 400 && audio.IsPlaying(id); ++i) SDL_Delay(10);
        ASSERT_FALSE(audio.IsPlaying(id));
        audio.Advance(0);
        EXPECT_EQ(audio.voiceCount(), 0u);
    }  // closing the device flushes the file
    const std::vector<float> written = ReadFloats(path);
    std::filesystem::remove(path);
    int atHalf = 0, other = 0;
    for (float v : written) {
        if (std::abs(v - 0.125f) < 1e-6f)
            ++atHalf;
        else if (v != 0.0f)
            ++other;
    }
    EXPECT_EQ(atHalf, 2205);  // every sample of the clip, once, at half volume
    EXPECT_EQ(other, 0);
}

TEST(AudioSdlDevice, NoDeviceFallsBackToSilenceAndSaysWhy) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    Log log;
    log.echo = false;
    AudioSystem audio(AudioBackend::Sdl, &log);
    // Asked for while the device is being opened: it waits, then runs on the frame clock.
    const VoiceId early = audio.Play(MakeClip("tone", std::vector<float>(441, 0.1f)), {});
    EXPECT_TRUE(audio.IsPlaying(early));
    for (int i = 0; i < 500 && audio.opening(); ++i) {
        audio.Advance(0);  // takes the outcome once the worker has it
        SDL_Delay(2);
    }
    ASSERT_FALSE(audio.opening());
    EXPECT_EQ(audio.backend(), AudioBackend::Null);
    EXPECT_TRUE(audio.IsPlaying(early));
    audio.Advance(0.02f);
    EXPECT_FALSE(audio.IsPlaying(early));
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_NE(log.All()[0].find("Audio: no output device"), std::string::npos) << log.All()[0];
    EXPECT_NE(log.All()[0].find("no-such-driver"), std::string::npos) << log.All()[0];
    // Still usable: voices run on the frame clock.
    const VoiceId id = audio.Play(MakeClip("tone", std::vector<float>(441, 0.1f)), {});
    audio.Advance(0.02f);
    EXPECT_FALSE(audio.IsPlaying(id));
}

// Clips made ahead for a device: destroying the system (or the device failing
// to open) stops after the clip in hand instead of making the whole list.
TEST(AudioSdlDevice, MakingAheadStopsWhenTheSystemGoes) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::atomic<bool> started{false}, release{false};
    ClipPtr first = MakeLazyClip("first", 441, [&] {
        started = true;
        while (!release) SDL_Delay(1);
        return std::vector<float>(441, 0.1f);
    });
    ClipPtr second = MakeLazyClip("second", 441, [] { return std::vector<float>(441, 0.1f); });
    std::thread releaser;
    {
        Log log;
        log.echo = false;
        AudioSystem audio(AudioBackend::Sdl, &log);
        ASSERT_TRUE(audio.opening());  // clips are made ahead only for a device
        audio.Prepare({first, second});
        while (!started) SDL_Delay(1);
        releaser = std::thread([&] {
            SDL_Delay(20);
            release = true;
        });
    }
    releaser.join();
    EXPECT_TRUE(first->ready());
    EXPECT_FALSE(second->ready());
}
