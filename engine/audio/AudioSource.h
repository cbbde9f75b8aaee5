#pragma once
// A sound emitter on a scene object: one main clip (Play/Stop, optionally
// looping) plus any number of overlapping one-shots. Volume, pitch and mute
// are plain fields; changes reach voices already playing at the end of the
// frame. The source plays through the AudioSystem its builder gave it; with
// none (a scene built without audio) every call is a silent no-op.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    explicit AudioSource(AudioSystem* system = nullptr) : system(system) {}

    AudioSystem* system;  // set by the scene builder; must outlive the World
    ClipPtr clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate; affects one-shots too
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` whenever the source becomes enabled

    // Starts `clip` from its beginning, replacing the main clip if it plays.
    void Play();
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // Plays `oneShot` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(ClipPtr oneShot, float volumeScale = 1);
    // True while the main clip or any one-shot still sounds.
    bool isPlaying() const;

    float effectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    VoiceId main_;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
