// The stands of a match: the crowd's bed swells near the goals, goals get a
// cheer and balls past the goal line a groan, and the match music plays at the
// intro and the end unless the stored music setting is muted.
#include "data/DataStorage.h"
#include "engine/audio/AudioSystem.h"
#include "sound/MatchAtmosphere.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundGallery.h"
#include "tests/sim/match/MatchFixture.h"

using Gameplay::GameStates;
using Gameplay::MatchAtmosphere;

namespace toop::testing {

TEST(MatchAtmosphere, CrowdIsQuietInMidfieldAndLoudestAtEitherGoalLine) {
    MatchAtmosphere a;
    const float half = 20;
    EXPECT_FLOAT_EQ(a.CrowdTarget(0, half), a.CrowdQuietVolume);
    EXPECT_FLOAT_EQ(a.CrowdTarget(half * a.SwellFrom, half), a.CrowdQuietVolume);
    EXPECT_FLOAT_EQ(a.CrowdTarget(half, half), a.CrowdLoudVolume);
    EXPECT_FLOAT_EQ(a.CrowdTarget(-half, half), a.CrowdLoudVolume);
    EXPECT_FLOAT_EQ(a.CrowdTarget(-30, half), a.CrowdLoudVolume);  // a ball past the line
    float last = 0;
    for (float x = 0; x <= half; x += 1) {
        EXPECT_GE(a.CrowdTarget(x, half), last) << x;
        last = a.CrowdTarget(x, half);
    }
}

class Stands : public MatchFixture {
protected:
    MatchAtmosphere& stands() { return *world().FindObjectOfType<MatchAtmosphere>(); }
    bool HasLine(const std::string& line) {
        for (const auto& l : world().log.All())
            if (l == line) return true;
        return false;
    }
    engine::AudioSource& music() { return *MusicPlayer::Current->MyAudio; }
};

TEST_F(Stands, BedSwellsNearAGoalCheersAGoalAndGroansAMiss) {
    StartMatch();
    ASSERT_NE(world().FindObjectOfType<MatchAtmosphere>(), nullptr);
    engine::AudioSource& bed = *stands().m_Crowd;
    EXPECT_TRUE(bed.isPlaying());
    EXPECT_TRUE(bed.loop);
    KickOff();
    StepSeconds(1);
    EXPECT_NEAR(bed.volume, stands().CrowdQuietVolume, 0.05f);  // the ball on the centre spot

    const float fx = Gameplay::Court::MainCourt->FieldSize.x;
    PlaceBall({fx - 1.5f, 0.5f, 3});  // near a goal, beside it
    StepSeconds(1.0f);
    EXPECT_GT(bed.volume, stands().CrowdQuietVolume + 0.3f);

    const int played = SoundGallery::MainSoundGallery->playCount;
    gc().Team1->Score += 1;  // as the goal routine counts it
    Step();
    EXPECT_EQ(SoundGallery::MainSoundGallery->lastPlayed, "CrowdCheer");
    EXPECT_EQ(SoundGallery::MainSoundGallery->playCount, played + 1);
    EXPECT_TRUE(HasLine("Crowd: cheer"));

    for (GameStates restart : {GameStates::GoalKick, GameStates::CornerKick}) {
        gc().StartState(GameStates::Play);
        Step();
        gc().StartState(restart);
        Step();
        EXPECT_EQ(SoundGallery::MainSoundGallery->lastPlayed, "CrowdGroan")
            << Gameplay::GameStateName(restart);
    }
}

TEST_F(Stands, MatchMusicPlaysAtTheIntroAndTheEnd) {
    StartMatch();
    StepSeconds(0.3f);  // the music player applies the stored setting after 0.1 s
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip, session->assets().sounds->musics[SoundSynth::SoundBank::kMatchIntroMusic]);
    KickOff();
    gc().HandleEnd();
    StepSeconds(0.5f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip, session->assets().sounds->musics[SoundSynth::SoundBank::kMatchEndMusic]);
    EXPECT_TRUE(HasLine("Crowd: end music"));
}

TEST_F(Stands, TheStoredMusicMuteSilencesTheMatchMusicToo) {
    StartMatch();
    session->assets().storage.MuteMusic = true;  // as the menu's music button leaves it
    MusicPlayer::Current->HandleMute();
    Step();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(session->assets().audio->listenerVolume(), 0.0f);
    KickOff();
    gc().HandleEnd();
    StepSeconds(0.5f);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(HasLine("Crowd: end music"));
}

}  // namespace toop::testing
