/*
 * Steps voices through their clips, either silently by a whole span or sample by sample while
 * summing them. Both paths share the clip-end rule: a loop wraps and a one-shot is marked
 * finished, after which the voice is skipped.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Linear interpolation between neighbouring samples; past the last sample a
// looping clip wraps to its start, a one-shot fades to silence.
float SampleAt(const std::vector<float>& s, double pos, bool loop) {
    // Position 2.25 between samples 0.4 and 0.8 gives 0.5. A looping caller must pass a non-empty
    // clip, as s[0] is read at the seam.
    const size_t n = s.size();
    const size_t i = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    const float a = i < n ? s[i] : 0.0f;
    const size_t j = i + 1;
    const float b = j < n ? s[j] : (loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

}  // namespace

void AdvanceVoice(MixVoice& v, double frames) {
    if (v.finished) return;
    const double n = v.clip ? static_cast<double>(v.clip->sampleCount()) : 0.0;
    if (n <= 0) {
        v.finished = true;
        return;
    }
    // A negative pitch counts as 0, which holds the voice in place, so it does not finish.
    v.position += std::max(0.0f, v.pitch) * frames;
    if (v.position < n) return;
    if (v.loop)
        v.position = std::fmod(v.position, n);
    else
        v.finished = true;
}

void MixVoices(std::vector<MixVoice>& voices, float* out, int frames, float listenerVolume) {
    std::fill(out, out + frames, 0.0f);
    for (MixVoice& v : voices) {
        if (v.finished || !v.clip || v.clip->samples().empty()) {
            v.finished = true;
            continue;
        }
        const std::vector<float>& s = v.clip->samples();
        const double n = static_cast<double>(s.size());
        const double step = std::max(0.0f, v.pitch);
        for (int i = 0; i < frames; ++i) {
            out[i] += SampleAt(s, v.position, v.loop) * v.volume;
            v.position += step;
            if (v.position >= n) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                v.position = std::fmod(v.position, n);
            }
        }
    }
    // Gain comes before the clamp, so a sum of 1.5 at volume 0.5 gives an unclipped 0.75.
    const float gain = std::clamp(listenerVolume, 0.0f, 1.0f);
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * gain, -1.0f, 1.0f);
}

}  // namespace engine
