#pragma once
// The set of playing voices and the listener volume: the state a backend
// mixes from. Not thread-aware; the SDL backend guards it with the device lock.
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class VoiceBank {
public:
    void Start(MixVoice voice) { voices_.push_back(std::move(voice)); }
    void Stop(VoiceId id);
    void SetParams(VoiceId id, float volume, float pitch);
    bool IsPlaying(VoiceId id) const;
    // Removes finished voices and appends their ids to `out`. Called on the
    // main thread, so clips are never released inside the device callback.
    void TakeFinished(std::vector<VoiceId>& out);
    void Advance(double frames);
    void Mix(float* out, int frames) { MixVoices(voices_, out, frames, listenerVolume_); }

    void SetListenerVolume(float v) { listenerVolume_ = v; }
    float listenerVolume() const { return listenerVolume_; }
    // Voices still sounding (stopped ones linger until TakeFinished).
    size_t playingCount() const;

private:
    std::vector<MixVoice> voices_;
    float listenerVolume_ = 1;
};

}  // namespace engine
