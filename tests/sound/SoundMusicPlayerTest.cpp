// The music player and the mute setting: muting stops the music and silences
// every sound through the listener volume.
#include <gtest/gtest.h>

#include <vector>

#include "data/DataStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundGallery.h"

using namespace engine;

namespace {

class MusicPlayerTest : public ::testing::Test {
protected:
    AudioSystem audio;
    World world;
    ScriptableObjects::DataStorage storage;
    MusicPlayer* player = nullptr;

    void SetUp() override {
        world.log.echo = false;
        world.RegisterScene("menu", [this](World&) { BuildScene(); });
        world.LoadSceneNow("menu");
    }
    void BuildScene() {
        GameObject* music = world.CreateGameObject("MusicPlayer");
        auto* src = music->AddComponent<AudioSource>(&audio);
        src->clip = MakeClip("tune", std::vector<float>(44100 * 4, 0.3f));
        src->loop = true;
        src->playOnAwake = false;
        player = music->AddComponent<MusicPlayer>();
        player->Musics = {src->clip, MakeClip("other", std::vector<float>(44100, 0.1f))};
        player->m_DataStorage = &storage;

        GameObject* sounds = world.CreateGameObject("SoundGallery");
        sounds->AddComponent<SoundGallery>()->sounds = {MakeClip("button32", std::vector<float>(4410, 0.2f))};
        sounds->AddComponent<AudioSource>(&audio)->playOnAwake = false;
    }
    void Frame(float dt = 0.02f) {
        world.Frame(dt);
        audio.Advance(dt);
    }
    float Heard() {
        float out = 0;
        audio.Render(&out, 1);
        return out;
    }
    bool MusicPlays() const { return player->MyAudio->isPlaying(); }
};

}  // namespace

TEST_F(MusicPlayerTest, StoredSettingIsAppliedATenthOfASecondAfterTheFirstFrame) {
    for (bool muted : {false, true}) {
        world.LoadSceneNow("menu");  // a fresh scene each round
        storage.MuteMusic = muted;
        audio.SetListenerVolume(0.5f);  // whatever the previous scene left
        // Frames of 0.03 s: Start runs in the first (0.03 s), so the setting lands in the
        // fifth (0.15 s), the first frame to end at or after 0.13 s.
        int frames = 0;
        while (audio.listenerVolume() == 0.5f && frames < 100) {
            EXPECT_FALSE(MusicPlays()) << "frame " << frames;
            Frame(0.03f);
            ++frames;
        }
        EXPECT_EQ(frames, 5) << "muted " << muted;
        EXPECT_EQ(MusicPlays(), !muted);
        EXPECT_EQ(audio.listenerVolume(), muted ? 0.0f : 1.0f);
    }
}

TEST_F(MusicPlayerTest, WithMusicMutedButtonSoundsAreSilentToo) {
    storage.MuteMusic = true;
    player->HandleMute();
    SoundGallery::PlaySound("button32");
    EXPECT_EQ(SoundGallery::MainSoundGallery->playCount, 1);  // played, but nothing is heard
    EXPECT_EQ(Heard(), 0.0f);
    EXPECT_FALSE(MusicPlays());

    for (int i = 0; i < 10; ++i) Frame();  // the silent click ends
    storage.MuteMusic = false;             // the menu's music button flips it back
    player->HandleMute();
    SoundGallery::PlaySound("button32");
    EXPECT_TRUE(MusicPlays());
    EXPECT_NEAR(Heard(), 0.3f + 0.2f, 1e-6f);
}

TEST_F(MusicPlayerTest, UnmutingKeepsPlayingMusicWhereItIs) {
    player->HandleMute();
    for (int i = 0; i < 10; ++i) Frame();
    player->HandleMute();  // already playing: not started over, not doubled
    EXPECT_EQ(audio.voiceCount(), 1u);
}

TEST_F(MusicPlayerTest, StartAndStopMusicByNumber) {
    player->StartMusic(1);
    EXPECT_NEAR(Heard(), 0.1f, 1e-6f);
    player->StopMusic();
    EXPECT_FALSE(MusicPlays());
    for (int bad : {-1, 2}) {
        player->StartMusic(bad);
        EXPECT_FALSE(MusicPlays());
    }
    ASSERT_EQ(world.log.All().size(), 2u);
    EXPECT_NE(world.log.All()[1].find("no music 2 in Musics"), std::string::npos) << world.log.All()[1];
}
