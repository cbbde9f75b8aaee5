#pragma once
// Building blocks for sounds made in code: oscillators with a pitch glide,
// envelopes, seeded noise, simple filters and level control. Every function
// adds into a sample buffer at the engine's clip rate, so recipes layer parts
// by calling several of them on one buffer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace SoundSynth {

using Samples = std::vector<float>;

constexpr float kRate = 44100.0f;

enum class Wave { Sine, Triangle, Square, Saw };

// Attack to full level, then an exponential fall with time constant `decay`
// (0: hold), and a linear release over the last `release` seconds so that
// every part ends at silence and never clicks.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.01f;
};

struct Tone {
    float start = 0, duration = 0.1f;      // seconds
    float freqStart = 440, freqEnd = 440;  // exponential glide from one to the other
    float amplitude = 0.5f;
    Wave wave = Wave::Sine;
    Envelope envelope;
    float vibratoRate = 0, vibratoDepth = 0;  // Hz, and fraction of the pitch
    float tremoloRate = 0, tremoloDepth = 0;  // Hz, and fraction of the level
};

// Adds a tone; samples past the end of `out` wrap to its start when `wrap`
// is set (seamless loops), and are dropped otherwise.
void AddTone(Samples& out, const Tone& tone, bool wrap = false);

struct NoiseBurst {
    float start = 0, duration = 0.1f;
    float amplitude = 0.5f;
    Envelope envelope;
    // Band-pass centre glides from centreStart to centreEnd (Hz); resonance
    // 0.5 is broad, 5 is narrow. centre 0 gives unfiltered white noise.
    float centreStart = 0, centreEnd = 0;
    float resonance = 0.7f;
};

void AddNoise(Samples& out, const NoiseBurst& burst, engine::Random& random, bool wrap = false);

// A buffer of silence `seconds` long.
Samples Silence(float seconds);
size_t SampleCount(float seconds);  // the size of Silence(seconds)

// Scales so that the largest magnitude is `peak`; silent buffers stay silent.
void NormalisePeak(Samples& s, float peak);

// One-pole low-pass, to soften edges of bright layers.
void LowPass(Samples& s, float cutoffHz);

// A feedback echo that wraps around the end of the buffer (for loops).
void LoopEcho(Samples& s, float delaySeconds, float feedback, int repeats);

// A fixed seed per recipe name, so adding a recipe never changes another.
uint64_t SeedFor(const std::string& name);

}  // namespace SoundSynth
