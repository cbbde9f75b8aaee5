/*
 * Adds tones and noise into a float buffer sample by sample, then filters, echoes or scales the
 * whole buffer. AddTone and AddNoise turn seconds into sample indexes, take their level from an
 * EnvelopeCursor and write through Put. Parts are summed without a limit, so recipes call
 * NormalisePeak last, once filter and echo have settled the peak.
 */
#include "sound/SoundSynthTools.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Band-limited edges for square and saw (polynomial step correction), which
// keeps high notes from sounding harsh.
double PolyBlep(double t, double dt) {
    // The correction climbs from -1 to 0 in the step after the wrap, and from 0 to 1 in the step
    // before it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The rising edge sits at phase 0, the falling one at 0.5, hence the half-turn shift
            // and the minus sign. At phase 0 this gives 1 - 1 = 0, midway up the edge.
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return v * 0.7;  // squares sound louder than sines of the same peak
        }
        case Wave::Saw:
            return (2.0 * phase - 1.0 - PolyBlep(phase, dt)) * 0.7;
    }
    return 0.0;
}

// Places sample i of a part into the buffer; false once past the end without wrap.
bool Put(Samples& out, long index, float v, bool wrap) {
    const long n = static_cast<long>(out.size());
    if (n == 0) return false;
    if (index >= n) {
        if (!wrap) return false;
        index %= n;
    }
    // A negative index is skipped but still returns true, so a part that starts before the buffer
    // carries on into it.
    if (index >= 0) out[index] += v;
    return true;
}

// Walks an envelope sample by sample; the decay is a running product, which
// keeps the exponential out of the inner loop.
class EnvelopeCursor {
public:
    // A decay of 0.06 s is 2646 samples, after which the product has fallen to about 0.37.
    EnvelopeCursor(const Envelope& e, long samples)
        : attack_(std::lround(e.attack * kRate)),
          release_(std::lround(e.release * kRate)),
          samples_(samples),
          fall_(e.decay > 0 ? std::exp(-1.0 / (e.decay * kRate)) : 1.0) {}

    // Level of sample i; called for i = 0, 1, 2, ...
    float Next(long i) {
        double level;
        if (i < attack_) {
            level = static_cast<double>(i) / attack_;
        } else {
            level = decayed_;
            decayed_ *= fall_;
        }
        const long untilEnd = samples_ - i;
        // Multiplies whatever level is there, so in a short part the release may overlap the
        // attack. With 441 release samples the last one plays at 1/441.
        if (untilEnd < release_) level *= static_cast<double>(untilEnd) / release_;
        return static_cast<float>(level);
    }

private:
    long attack_, release_, samples_;
    double fall_, decayed_ = 1.0;
};

}  // namespace

void AddTone(Samples& out, const Tone& tone, bool wrap) {
    const long first = std::lround(tone.start * kRate);
    const long count = std::lround(tone.duration * kRate);
    if (count <= 0 || tone.freqStart <= 0 || tone.freqEnd <= 0) return;
    double phase = 0;
    // The glide as a constant per-sample factor: exponential in pitch, as ears hear it.
    const double glide = std::pow(tone.freqEnd / tone.freqStart, 1.0 / static_cast<double>(count));
    // Equal factors make equal musical steps: a glide from 130 to 48 Hz passes about 79 Hz
    // halfway, not 89.
    double baseFreq = tone.freqStart;
    EnvelopeCursor envelope(tone.envelope, count);
    for (long i = 0; i < count; ++i, baseFreq *= glide) {
        const float t = static_cast<float>(i) / kRate;
        double freq = baseFreq;
        if (tone.vibratoDepth > 0) freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
        const double dt = freq / kRate;
        float level = tone.amplitude * envelope.Next(i);
        if (tone.tremoloDepth > 0)
            level *= 1.0f - tone.tremoloDepth *
                                (0.5f + 0.5f * std::sin(static_cast<float>(kTwoPi) * tone.tremoloRate * t));
        const float v = static_cast<float>(Oscillator(tone.wave, phase, dt)) * level;
        if (!Put(out, first + i, v, wrap)) break;
        // Phase is accumulated, not computed from time, so glide and vibrato bend the pitch
        // without jumps in the wave. Oscillator needs it within 0 to 1.
        phase += dt;
        phase -= std::floor(phase);
    }
}

void AddNoise(Samples& out, const NoiseBurst& b, engine::Random& random, bool wrap) {
    const long first = std::lround(b.start * kRate);
    const long count = std::lround(b.duration * kRate);
    if (count <= 0) return;
    const float glide = b.centreStart > 0 && b.centreEnd > 0
                            ? std::pow(b.centreEnd / b.centreStart, 1.0f / static_cast<float>(count))
                            : 1.0f;
    float centre = b.centreStart;
    EnvelopeCursor envelope(b.envelope, count);
    // State-variable band-pass filter.
    float low = 0, band = 0;
    const float damping = 1.0f / std::max(0.1f, b.resonance);
    // The cap is 7350 Hz, where the coefficient reaches 1; the menu tune's 8000 Hz hats are
    // filtered there.
    auto coefficient = [](float hz) {
        return 2.0f * std::sin(static_cast<float>(kTwoPi) * 0.5f * std::min(hz, kRate / 6) / kRate);
    };
    float f = coefficient(centre);
    for (long i = 0; i < count; ++i, centre *= glide) {
        // One draw per sample, so changing a burst's length also changes the noise of later parts
        // sharing this generator.
        float x = random.Range(-1.0f, 1.0f);
        if (b.centreStart > 0) {
            if (glide != 1.0f) f = coefficient(centre);
            const float high = x - low - damping * band;
            band += f * high;
            low += f * band;
            x = band;
        }
        if (!Put(out, first + i, x * b.amplitude * envelope.Next(i), wrap)) break;
    }
}

size_t SampleCount(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

Samples Silence(float seconds) { return Samples(SampleCount(seconds), 0.0f); }

void NormalisePeak(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    const float k = peak / m;
    for (float& v : s) v *= k;
}

void LowPass(Samples& s, float cutoffHz) {
    const float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * cutoffHz / kRate);
    // Starts from zero and does not wrap, which is why CrowdBed filters before it cross-fades its
    // loop.
    float y = 0;
    for (float& v : s) {
        y += a * (v - y);
        v = y;
    }
}

void LoopEcho(Samples& s, float delaySeconds, float feedback, int repeats) {
    const size_t n = s.size();
    const size_t d = static_cast<size_t>(std::lround(delaySeconds * kRate));
    if (n == 0 || d == 0) return;
    // Each repeat reads this copy; reading the buffer would echo the echoes again. Feedback 0.25
    // gives gains of 0.25, 0.0625 and 0.015625.
    const Samples dry = s;
    float gain = feedback;
    for (int r = 1; r <= repeats; ++r, gain *= feedback) {
        const size_t shift = (d * r) % n;
        for (size_t i = 0; i < n; ++i) s[(i + shift) % n] += dry[i] * gain;
    }
}

uint64_t SeedFor(const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace SoundSynth
