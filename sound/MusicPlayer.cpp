/*
 * Plays one track at a time through the object's audio source and applies the stored mute setting.
 * HandleMute works on whatever clip the source holds, while StartMusic swaps in a track from
 * Musics.
 */
#include "sound/MusicPlayer.h"

#include <string>

#include "data/DataStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

engine::Ref<MusicPlayer> MusicPlayer::Current;

void MusicPlayer::Awake() {
    Current = this;
    MyAudio = gameObject().GetComponent<engine::AudioSource>();
}

void MusicPlayer::Start() {
    // Music started before this runs carries on if unmuted, but is stopped if the setting says
    // muted.
    Invoke([this] { HandleMute(); }, 0.1f);
}

engine::AudioSource* MusicPlayer::Source() {
    // Looked up again on use: a builder may add the source after the player.
    if (!MyAudio) MyAudio = gameObject().GetComponent<engine::AudioSource>();
    return MyAudio.get();
}

void MusicPlayer::HandleMute() {
    engine::AudioSource* src = Source();
    if (!src) return;
    const bool muted = m_DataStorage && m_DataStorage->MuteMusic;
    if (muted) {
        src->Stop();
    } else if (!src->isPlaying()) {
        // Already playing music carries on rather than starting over.
        src->Play();
    }
    if (src->system) src->system->SetListenerVolume(muted ? 0.0f : 1.0f);
}

void MusicPlayer::StartMusic(int num) {
    engine::AudioSource* src = Source();
    if (!src) return;
    // A bad index is logged and leaves the current track playing, since the source is stopped only
    // after this check.
    if (num < 0 || num >= static_cast<int>(Musics.size())) {
        world().log.Write("MusicPlayer: no music " + std::to_string(num) + " in Musics of " + name() + " (" +
                          std::to_string(Musics.size()) + " tracks)");
        return;
    }
    src->Stop();
    src->clip = Musics[num];
    src->Play();
}

void MusicPlayer::StopMusic() {
    if (engine::AudioSource* src = Source()) src->Stop();
}
