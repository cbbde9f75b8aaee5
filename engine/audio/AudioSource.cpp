/*
 * Keeps the voice ids that AudioSystem hands out, one for the main clip and a list for one-shots,
 * and uses them to stop or query the sounds. Being disabled stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioSource::CanPlay() const { return system && isActiveAndEnabled(); }

float AudioSource::effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!CanPlay()) return;
    // The old voice must stop before its id is overwritten, or it could no longer be reached from
    // here. A null clip therefore just silences the main voice.
    system->Stop(main_);
    main_ = system->Play(clip, {effectiveVolume(), pitch, loop}, this);
}

void AudioSource::Stop() {
    // Does not ask CanPlay, because OnDisable comes through here when the source may already count
    // as inactive.
    if (!system) return;
    system->Stop(main_);
    main_ = {};
    for (VoiceId id : oneShots_) system->Stop(id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(ClipPtr oneShot, float volumeScale) {
    if (!CanPlay()) return;
    // Forget one-shots that have ended, so a busy source does not grow its list.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [this](VoiceId id) { return !system->IsPlaying(id); }),
                    oneShots_.end());
    volumeScale = std::max(0.0f, volumeScale);
    // The scale is passed on separately too, since the system recomputes owner volume times scale
    // each frame.
    VoiceId id =
        system->Play(std::move(oneShot), {effectiveVolume() * volumeScale, pitch, false}, this, volumeScale);
    if (id) oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
    if (!system) return false;
    if (system->IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](VoiceId id) { return system->IsPlaying(id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
