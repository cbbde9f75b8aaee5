#include "sound/SoundSynthMatch.h"

#include <cmath>

namespace SoundSynth {

namespace {

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Many voices at once: saw tones scattered in pitch and start, each with its
// own slow wobble, so that no single voice stands out.
void AddVoices(Samples& s, engine::Random& r, int count, float start, float length, float low, float high,
               float glide, float amplitude, Envelope env, bool wrap) {
    for (int v = 0; v < count; ++v) {
        const float t = start + r.Range(0.0f, 0.25f);
        const float f = r.Range(low, high);
        AddTone(s,
                {t, length - (t - start), f, f * glide * r.Range(0.97f, 1.03f), amplitude, Wave::Saw, env,
                 r.Range(3.0f, 6.5f), 0.025f, r.Range(0.3f, 1.2f), 0.4f},
                wrap);
    }
}

// A brassy note: a square and a saw an octave apart, softened later by a low-pass.
void AddBrass(Samples& s, float start, float length, int note, float amplitude) {
    const Envelope env{0.03f, 0, 0.12f};
    AddTone(s, {start, length, Midi(note), Midi(note), amplitude, Wave::Saw, env, 5.0f, 0.004f});
    AddTone(s, {start, length, Midi(note + 12), Midi(note + 12), amplitude * 0.3f, Wave::Square, env});
}

void AddTimpani(Samples& s, float start, int note, float amplitude) {
    AddTone(s, {start, 0.6f, Midi(note), Midi(note) * 0.97f, amplitude, Wave::Sine, {0.002f, 0.18f, 0.05f}});
}

}  // namespace

Samples CrowdBed(engine::Random& r) {
    const float len = kCrowdBedSeconds, fade = 0.5f;
    // Made half a second longer than the loop; that tail is then faded over
    // the start, so the last sample runs on into the first as in one take.
    Samples s = Silence(len + fade);
    AddNoise(s, {0, len + fade, 0.5f, {0, 0, 0}, 450, 450, 0.6f}, r);
    AddNoise(s, {0, len + fade, 0.3f, {0, 0, 0}, 1400, 1400, 0.8f}, r);
    for (int v = 0; v < 24; ++v) {
        const float t = r.Range(0.0f, len), l = r.Range(0.4f, 1.4f), f = r.Range(150.0f, 380.0f);
        AddTone(s,
                {t,
                 l,
                 f,
                 f * r.Range(0.9f, 1.1f),
                 0.025f,
                 Wave::Saw,
                 {0.15f, 0, 0.25f},
                 r.Range(3.0f, 6.0f),
                 0.03f},
                true);
    }
    LowPass(s, 2500);
    const size_t loop = static_cast<size_t>(len * kRate), tail = s.size() - loop;
    for (size_t i = 0; i < tail; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(tail);
        s[i] = s[i] * in + s[loop + i] * (1 - in);
    }
    s.resize(loop);
    NormalisePeak(s, 0.5f);
    return s;
}

Samples CrowdCheer(engine::Random& r) {
    const float len = 3.6f;
    Samples s = Silence(len);
    const Envelope swell{0.25f, 0, 1.4f};
    AddNoise(s, {0, len, 0.6f, swell, 500, 800, 0.7f}, r);
    AddNoise(s, {0, len, 0.45f, swell, 1600, 2200, 0.8f}, r);
    AddVoices(s, r, 28, 0, len, 220, 520, 1.2f, 0.04f, {0.2f, 0, 1.3f}, false);
    // Claps: short ticks scattered over the second half.
    for (int c = 0; c < 40; ++c)
        AddNoise(s, {r.Range(1.0f, 3.0f), 0.03f, 0.25f, {0.001f, 0.008f, 0.01f}, 2500, 2500, 1.5f}, r);
    LowPass(s, 4500);
    NormalisePeak(s, 0.8f);
    return s;
}

Samples CrowdGroan(engine::Random& r) {
    const float len = 1.6f;
    Samples s = Silence(len);
    // The "oh" rises a little, then everyone sinks.
    AddVoices(s, r, 22, 0, len, 190, 330, 0.72f, 0.05f, {0.12f, 0, 0.9f}, false);
    AddNoise(s, {0, len, 0.3f, {0.1f, 0, 0.9f}, 600, 380, 0.7f}, r);
    LowPass(s, 2200);
    NormalisePeak(s, 0.7f);
    return s;
}

Samples MatchIntroMusic(engine::Random&) {
    Samples s = Silence(5.2f);
    // G major: a rising call, answered, then a held tonic chord over a roll.
    struct N {
        float start, length;
        int note;
    };
    const N lead[] = {{0.0f, 0.22f, 67}, {0.25f, 0.22f, 67}, {0.5f, 0.22f, 67}, {0.75f, 0.7f, 71},
                      {1.5f, 0.22f, 69}, {1.75f, 0.22f, 71}, {2.0f, 0.45f, 74}, {2.5f, 2.5f, 79}};
    for (const N& n : lead) AddBrass(s, n.start, n.length, n.note, 0.22f);
    for (int chordNote : {55, 59, 62}) AddBrass(s, 2.5f, 2.5f, chordNote, 0.12f);
    for (float t : {0.0f, 0.75f, 1.5f, 2.0f}) AddTimpani(s, t, 43, 0.5f);
    for (int i = 0; i < 12; ++i) AddTimpani(s, 2.5f + i * 0.08f, 43, 0.18f + 0.02f * i);
    LowPass(s, 3800);
    NormalisePeak(s, 0.6f);
    return s;
}

Samples MatchEndMusic(engine::Random&) {
    Samples s = Silence(4.6f);
    // A plagal close in G: C major to G major, slow and broad.
    const int chords[2][3] = {{60, 64, 67}, {55, 59, 62}};
    for (int c = 0; c < 2; ++c) {
        const float start = c * 1.4f, length = c == 0 ? 1.4f : 3.1f;
        for (int note : chords[c]) AddBrass(s, start, length, note, 0.14f);
        AddBrass(s, start, length, chords[c][0] + 12, 0.2f);  // the top voice
        AddTimpani(s, start, c == 0 ? 48 : 43, 0.5f);
    }
    LowPass(s, 3500);
    NormalisePeak(s, 0.6f);
    return s;
}

}  // namespace SoundSynth
