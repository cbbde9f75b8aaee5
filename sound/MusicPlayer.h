#pragma once
// The background music of a scene and the user's mute setting. Muting sets
// the listener volume to 0, which silences every sound of the game, effects
// included, until the music is unmuted again.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace ScriptableObjects {
class DataStorage;
}

class MusicPlayer : public engine::Behaviour {
public:
    // The scene's music player, set when its object is created.
    static engine::Ref<MusicPlayer> Current;

    std::vector<engine::ClipPtr> Musics;                      // authored
    engine::Ref<engine::AudioSource> MyAudio;                 // taken when created
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;  // for MuteMusic

    void Awake() override;
    // Applies the stored setting 0.1 s after the first frame, once progress has loaded.
    void Start() override;

    // Muted: stop the music and set the listener volume to 0; otherwise play
    // the music and set it to 1.
    void HandleMute();
    void StartMusic(int num);
    void StopMusic();

private:
    engine::AudioSource* Source();
};
