#pragma once
// The stands of a match: a murmuring crowd that swells as the ball nears
// either goal, a cheer on every goal, a groan when the ball goes past the
// goal line without one (a goal kick or a corner follows), and the match's
// music: the intro's fanfare (the scene's MusicPlayer plays it when the
// stored mute setting allows) and the closing music once the match ends.
// Writes "Crowd: ..." lines to the log, so that a trace shows each cue.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "match/GameStates.h"

namespace ScriptableObjects {
class DataStorage;
}

namespace Gameplay {

class MatchAtmosphere : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> m_Crowd;                 // the looping bed
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;  // MuteMusic
    int m_EndMusic = 2;                                       // index in the MusicPlayer's Musics

    float CrowdQuietVolume = 0.3f;  // the ball in midfield
    float CrowdLoudVolume = 0.85f;  // the ball at a goal line
    float SwellFrom = 0.4f;         // fraction of the half-length from the centre where the swell starts
    float VolumeChangePerSecond = 0.8f;

    // The bed's volume for a ball at `x` on a pitch reaching ±halfLength.
    float CrowdTarget(float x, float halfLength) const;

    void Start() override;
    void Update() override;

private:
    int lastGoals_ = 0;
    GameStates lastState_ = GameStates::MatchIntro;
};

}  // namespace Gameplay
