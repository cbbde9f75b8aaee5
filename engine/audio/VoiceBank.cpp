/*
 * Finds voices by scanning one vector for their id. Stopping only marks a voice; it keeps its
 * place until TakeFinished reports the id and erases it, so that call has to come regularly or
 * finished voices pile up.
 */
#include "engine/audio/VoiceBank.h"

#include <algorithm>

namespace engine {

void VoiceBank::Stop(VoiceId id) {
    for (MixVoice& v : voices_)
        if (v.id == id) v.finished = true;
}

void VoiceBank::SetParams(VoiceId id, float volume, float pitch) {
    for (MixVoice& v : voices_)
        if (v.id == id) {
            v.volume = volume;
            v.pitch = pitch;
        }
}

// An unknown id reads the same as a finished voice: not playing.
bool VoiceBank::IsPlaying(VoiceId id) const {
    for (const MixVoice& v : voices_)
        if (v.id == id) return !v.finished;
    return false;
}

size_t VoiceBank::playingCount() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const MixVoice& v) { return !v.finished; }));
}

void VoiceBank::TakeFinished(std::vector<VoiceId>& out) {
    // Ids are copied out before the erase, because remove_if overwrites finished entries.
    for (const MixVoice& v : voices_)
        if (v.finished) out.push_back(v.id);
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const MixVoice& v) { return v.finished; }),
        voices_.end());
}

void VoiceBank::Advance(double frames) {
    for (MixVoice& v : voices_) AdvanceVoice(v, frames);
}

}  // namespace engine
