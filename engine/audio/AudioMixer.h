#pragma once
// The mixing core shared by both audio backends: playing voices read through
// their clips, summed into a mono buffer and scaled by the listener volume.
// Plain functions on plain data, so the device callback and the silent
// backend advance voices exactly alike.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceId {
    uint64_t value = 0;  // 0 is never handed out
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

struct MixVoice {
    VoiceId id;
    ClipPtr clip;
    double position = 0;  // in samples of the clip; fractional when pitched
    float volume = 1;     // 0..1 and beyond for loud one-shots
    float pitch = 1;      // playback rate; 2 is an octave up
    bool loop = false;
    bool finished = false;
};

// Moves a voice on by `frames` output samples without producing sound. A
// non-looping voice that passes the end of its clip is marked finished.
void AdvanceVoice(MixVoice& voice, double frames);

// Overwrites out[0..frames) with the sum of every unfinished voice, times the
// listener volume, clamped to [-1, 1]; advances the voices as AdvanceVoice does.
void MixVoices(std::vector<MixVoice>& voices, float* out, int frames, float listenerVolume);

}  // namespace engine
