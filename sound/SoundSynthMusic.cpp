// The menu tune: twelve bars in C major at 120 beats a minute (24 s), with a
// plucked bass, a soft arpeggio, a lead melody and light drums. Every part is
// written into a circular buffer, so tails running past the last bar sound at
// the start and the loop has no seam.
#include <cmath>

#include "sound/SoundSynth.h"
#include "sound/SoundSynthTools.h"

namespace SoundSynth {

namespace {

constexpr float kBeat = 0.5f;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 12;

float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

struct Chord {
    float beat;    // start, in beats from the start of its bar
    int root;      // bass note
    int tones[3];  // arpeggio notes
};

struct Note {
    float beat, length;
    int midi;
};

// Two chords at most a bar; the first chord of each bar starts on beat 0.
const std::vector<std::vector<Chord>> kHarmony = {
    {{0, 48, {60, 64, 67}}},                         // C
    {{0, 45, {57, 60, 64}}},                         // Am
    {{0, 41, {57, 60, 65}}},                         // F
    {{0, 43, {55, 59, 62}}},                         // G
    {{0, 48, {60, 64, 67}}},                         // C
    {{0, 45, {57, 60, 64}}},                         // Am
    {{0, 38, {62, 65, 69}}},                         // Dm
    {{0, 43, {55, 59, 62}}},                         // G
    {{0, 41, {57, 60, 65}}},                         // F
    {{0, 43, {55, 59, 62}}},                         // G
    {{0, 40, {55, 59, 64}}, {2, 45, {57, 60, 64}}},  // Em Am
    {{0, 41, {57, 60, 65}}, {2, 43, {55, 59, 62}}},  // F G, back to C
};

const std::vector<std::vector<Note>> kMelody = {
    {{0, 1, 76}, {1, 1, 79}, {2, 1.5f, 84}, {3.5f, 0.5f, 83}},
    {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 2, 76}},
    {{0, 1, 77}, {1, 1, 81}, {2, 1, 84}, {3, 1, 81}},
    {{0, 2, 79}, {2, 1, 74}, {3, 1, 77}},
    {{0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 88}},
    {{0, 1, 86}, {1, 1, 84}, {2, 2, 81}},
    {{0, 1, 77}, {1, 1, 81}, {2, 1.5f, 86}, {3.5f, 0.5f, 84}},
    {{0, 2, 83}, {2, 2, 79}},
    {{0, 1, 81}, {1, 1, 77}, {2, 1, 72}, {3, 1, 77}},
    {{0, 1, 79}, {1, 1, 83}, {2, 2, 86}},
    {{0, 1, 83}, {1, 1, 79}, {2, 1, 81}, {3, 1, 84}},
    {{0, 1, 81}, {1, 1, 77}, {2, 1, 79}, {3, 1, 74}},
};

float BarStart(int bar) { return bar * kBeatsPerBar * kBeat; }

void AddBass(Samples& s, float start, float length, int note) {
    AddTone(s, {start, length, Midi(note), Midi(note), 0.32f, Wave::Triangle, {0.005f, 0.35f, 0.04f}}, true);
    AddTone(s, {start, length, Midi(note + 12), Midi(note + 12), 0.06f, Wave::Sine, {0.005f, 0.2f, 0.04f}},
            true);
}

void AddHarmony(Samples& s, int bar) {
    const std::vector<Chord>& chords = kHarmony[bar];
    for (size_t c = 0; c < chords.size(); ++c) {
        const Chord& ch = chords[c];
        const float endBeat = c + 1 < chords.size() ? chords[c + 1].beat : kBeatsPerBar;
        const float t0 = BarStart(bar) + ch.beat * kBeat;
        // Bass: root, root, fifth, octave on the beats of the chord.
        const int pattern[] = {0, 0, 7, 12};
        for (int b = 0; b < static_cast<int>(endBeat - ch.beat); ++b)
            AddBass(s, t0 + b * kBeat, kBeat * (b % 2 == 0 ? 0.95f : 0.6f), ch.root + pattern[b % 4]);
        // Arpeggio in eighths, up and back down the chord.
        const int order[] = {0, 1, 2, 1};
        const int eighths = static_cast<int>((endBeat - ch.beat) * 2);
        for (int e = 0; e < eighths; ++e) {
            const float f = Midi(ch.tones[order[e % 4]]);
            AddTone(s, {t0 + e * kBeat / 2, 0.45f, f, f, 0.07f, Wave::Triangle, {0.004f, 0.12f, 0.05f}},
                    true);
        }
    }
}

void AddMelody(Samples& s, int bar) {
    for (const Note& n : kMelody[bar]) {
        const float start = BarStart(bar) + n.beat * kBeat;
        const float length = n.length * kBeat * 0.95f;
        const float f = Midi(n.midi);
        const Envelope env{0.012f, 0.9f, 0.06f};
        AddTone(s, {start, length, f, f, 0.16f, Wave::Sine, env, 5.5f, 0.004f}, true);
        AddTone(s, {start, length, f * 2, f * 2, 0.04f, Wave::Sine, env, 5.5f, 0.004f}, true);
        AddTone(s, {start, length, f, f, 0.035f, Wave::Square, {0.012f, 0.4f, 0.06f}}, true);
    }
}

void AddDrums(Samples& s, int bar, engine::Random& r) {
    const float t0 = BarStart(bar);
    const bool full = bar >= 4;  // the first four bars keep to kick and hat
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        const float t = t0 + beat * kBeat;
        if (beat % 2 == 0) AddTone(s, {t, 0.22f, 130, 48, 0.45f, Wave::Sine, {0.001f, 0.06f, 0.02f}}, true);
        if (beat % 2 == 1 && full) {
            AddNoise(s, {t, 0.16f, 0.2f, {0.001f, 0.045f, 0.02f}, 2200, 1800, 0.6f}, r, true);
            AddTone(s, {t, 0.1f, 190, 160, 0.1f, Wave::Sine, {0.001f, 0.03f, 0.02f}}, true);
        }
        for (int half = 0; half < 2; ++half)
            AddNoise(s,
                     {t + half * kBeat / 2,
                      0.04f,
                      half ? 0.05f : 0.08f,
                      {0.0005f, 0.012f, 0.008f},
                      8000,
                      8000,
                      1.2f},
                     r, true);
    }
}

}  // namespace

engine::ClipPtr MakeMenuMusic() {
    return engine::MakeLazyClip("menu-music", SampleCount(BarStart(kBars)), [] {
        engine::Random random(SeedFor("menu-music"));
        Samples s = Silence(BarStart(kBars));
        for (int bar = 0; bar < kBars; ++bar) {
            AddHarmony(s, bar);
            AddMelody(s, bar);
            AddDrums(s, bar, random);
        }
        LoopEcho(s, kBeat * 0.75f, 0.25f, 3);
        NormalisePeak(s, 0.6f);
        return s;
    });
}

}  // namespace SoundSynth
