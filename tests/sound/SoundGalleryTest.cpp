// The gallery's name table and its static PlaySound, heard through the silent
// backend: each clip is a constant level, so one rendered sample tells which
// clips are sounding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sound/SoundGallery.h"

using namespace engine;

namespace {

// Build makes a world with one gallery and one source, a test plays by name through the static
// calls, and Heard reads the sum of the clips now sounding. Time moves only through Frame, so a
// clip goes on sounding until a test steps past its end.
class SoundGalleryTest : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: the source in the world holds a
    // pointer to it.
    AudioSystem audio;
    World world;

    // Clip i of `names` is a constant (i + 1) / 100, 0.1 s long.
    SoundGallery* Build(const std::vector<std::string>& names) {
        world.log.echo = false;
        world.BeginBuild();
        GameObject* obj = world.CreateGameObject("SoundGallery");
        auto* gallery = obj->AddComponent<SoundGallery>();
        // An empty name puts a null clip in the list. 4410 samples for 0.1 s means 44100 a second.
        for (size_t i = 0; i < names.size(); ++i)
            gallery->sounds.push_back(
                names[i].empty() ? nullptr : MakeClip(names[i], std::vector<float>(4410, Level(i))));
        auto* src = obj->AddComponent<AudioSource>(&audio);
        src->playOnAwake = false;
        world.EndBuild();
        return gallery;
    }
    // Counting from 1 keeps clip 0 apart from silence: it sounds at 0.01, clip 5 at 0.06.
    static float Level(size_t index) { return static_cast<float>(index + 1) / 100.0f; }
    float Heard() {
        float out = 0;
        audio.Render(&out, 1);
        return out;
    }
    void Frame(float dt) {
        world.Frame(dt);
        audio.Advance(dt);
    }
};

}  // namespace

// A repeated name gets its place in the list appended, not a count of repeats: the second "pop1"
// is sounds[5], so its key is "pop15".
TEST_F(SoundGalleryTest, RepeatedNamesStayReachableUnderTheirIndex) {
    SoundGallery* g = Build({"kick", "pop1", "kick", "kick", "whistle", "pop1"});
    struct Case {
        const char* key;
        size_t clip;
    } cases[] = {{"kick", 0}, {"pop1", 1}, {"kick2", 2}, {"kick3", 3}, {"whistle", 4}, {"pop15", 5}};
    EXPECT_EQ(g->SoundList.size(), std::size(cases));
    for (const Case& c : cases) {
        ASSERT_TRUE(g->SoundList.count(c.key)) << c.key;
        EXPECT_EQ(g->SoundList.at(c.key), g->sounds[c.clip]) << c.key;
        SoundGallery::PlaySound(c.key);
        EXPECT_NEAR(Heard(), Level(c.clip), 1e-6f) << c.key;  // this clip and no other
        // Without this the clip would still sound and add its level to the next reading.
        Frame(0.2f);                                          // let it end
    }
    EXPECT_TRUE(world.log.All().empty());
}

TEST_F(SoundGalleryTest, AKeyTakenByAnAuthoredNameKeepsTheFirstClipAndSaysSo) {
    // The third clip would go under "a2", which the first clip already holds.
    SoundGallery* g = Build({"a2", "a", "a", ""});
    // Neither the clashing third clip nor the null fourth gets a key; each leaves one log line, in
    // list order.
    EXPECT_EQ(g->SoundList.size(), 2u);
    EXPECT_EQ(g->SoundList.at("a2"), g->sounds[0]);
    EXPECT_EQ(g->SoundList.at("a"), g->sounds[1]);
    ASSERT_EQ(world.log.All().size(), 2u);
    EXPECT_NE(world.log.All()[0].find("sounds[2]"), std::string::npos) << world.log.All()[0];
    EXPECT_NE(world.log.All()[0].find("\"a2\""), std::string::npos) << world.log.All()[0];
    EXPECT_NE(world.log.All()[1].find("sounds[3]"), std::string::npos) << world.log.All()[1];
}

TEST_F(SoundGalleryTest, UnknownNamesPlayNothingAndReportNothing) {
    SoundGallery* g = Build({"Vesel1", "pop1"});
    // Names must match exactly, in case, length and spaces. "Vesel11" would be the key of a
    // repeated "Vesel1" at index 1, but nothing repeats here.
    for (const char* name : {"", "vesel1", "Vesel", "Vesel11", "pop1 ", "nothing"})
        SoundGallery::PlaySound(name);
    EXPECT_EQ(audio.voiceCount(), 0u);
    EXPECT_EQ(g->playCount, 0);
    EXPECT_EQ(g->lastPlayed, "");
    EXPECT_TRUE(world.log.All().empty());
}

TEST_F(SoundGalleryTest, WithoutAGalleryPlayingIsHarmless) {
    SoundGallery::PlaySound("Vesel1");  // no gallery was ever built here
    Build({"Vesel1"});
    world.RegisterScene("empty", [](World&) {});
    world.LoadSceneNow("empty");  // the gallery goes with its scene
    // The static pointer must read as empty once its gallery is destroyed, or the calls below
    // would reach a dead object.
    EXPECT_FALSE(SoundGallery::MainSoundGallery);
    SoundGallery::PlaySound("Vesel1");
    SoundGallery::PlaySoundPitch("Vesel1", 2);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(SoundGalleryTest, EffectsOverlapOnTheOneSource) {
    SoundGallery* g = Build({"a", "b"});
    SoundGallery::PlaySound("a");
    SoundGallery::PlaySound("b");
    SoundGallery::PlaySound("a");
    // 0.01 + 0.02 + 0.01 = 0.04: playing "a" again adds a second voice and does not cut off the
    // first.
    EXPECT_NEAR(Heard(), Level(0) + Level(1) + Level(0), 1e-6f);
    EXPECT_EQ(g->playCount, 3);
    EXPECT_EQ(g->lastPlayed, "a");
}

TEST_F(SoundGalleryTest, PitchSetForOneSoundStaysForLaterOnes) {
    SoundGallery* g = Build({"a"});
    SoundGallery::PlaySoundPitch("a", 2);  // 0.1 s clip, over in 0.05 s
    Frame(0.06f);
    EXPECT_EQ(audio.voiceCount(), 0u);
    // The plain call plays at the pitch left on the source. At pitch 1 the clip would still have
    // 0.04 s to go after the next frame.
    SoundGallery::PlaySound("a");
    Frame(0.06f);
    EXPECT_EQ(audio.voiceCount(), 0u);
    EXPECT_EQ(g->gameObject().GetComponent<AudioSource>()->pitch, 2.0f);
}
