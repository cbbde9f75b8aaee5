#include "sound/SoundSynth.h"

#include <functional>
#include <map>

#include "sound/SoundSynthMatch.h"
#include "sound/SoundSynthTools.h"

namespace SoundSynth {

namespace {

using Recipe = std::function<Samples(engine::Random&)>;

// A recipe and the length it makes, stated so that a clip can be played
// silently (headless) without being made; a test holds each to it.
struct Sound {
    std::string name;
    float seconds;
    Recipe recipe;
};

// A quick, soft-edged envelope for interface blips.
Envelope Blip(float decay) { return {0.002f, decay, 0.01f}; }

// A referee's pea whistle: a high tone that the rattling pea trills, over breath.
void AddWhistleBlast(Samples& s, engine::Random& r, float start, float duration) {
    const Envelope env{0.015f, 0, 0.06f};
    AddTone(s, {start, duration, 2950, 2880, 0.5f, Wave::Sine, env, 27, 0.03f, 27, 0.55f});
    AddTone(s, {start, duration, 5900, 5760, 0.06f, Wave::Sine, env, 27, 0.03f, 27, 0.55f});
    AddNoise(s, {start, duration, 0.25f, env, 3000, 3000, 2.5f}, r);
}

// A dull blow: a low tone falling in pitch, with a short slap of noise on top.
void AddThump(Samples& s, engine::Random& r, float from, float to, float decay, float slapCentre,
              float slap) {
    AddTone(s, {0, decay * 5, from, to, 0.9f, Wave::Sine, {0.001f, decay, 0.02f}});
    AddNoise(s, {0, 0.04f, slap, {0.0005f, 0.012f, 0.005f}, slapCentre, slapCentre * 0.6f, 0.8f}, r);
}

Samples Finish(Samples s, float peak) {
    NormalisePeak(s, peak);
    return s;
}

Samples Button32(engine::Random&) {
    Samples s = Silence(0.14f);
    AddTone(s, {0, 0.06f, 880, 880, 0.5f, Wave::Triangle, Blip(0.025f)});
    AddTone(s, {0.045f, 0.09f, 1320, 1320, 0.5f, Wave::Triangle, Blip(0.03f)});
    return Finish(s, 0.6f);
}

Samples Pop1(engine::Random& r) {
    Samples s = Silence(0.12f);
    AddTone(s, {0, 0.11f, 700, 180, 0.8f, Wave::Sine, Blip(0.03f)});
    AddNoise(s, {0, 0.01f, 0.2f, {0.0005f, 0.003f, 0.002f}, 2500, 2500, 0.7f}, r);
    return Finish(s, 0.7f);
}

Samples Vesel1(engine::Random& r) {
    Samples s = Silence(0.85f);
    AddWhistleBlast(s, r, 0, 0.85f);
    return Finish(s, 0.75f);
}

// The final whistle: two short blasts and a long one.
Samples EndGame(engine::Random& r) {
    Samples s = Silence(1.95f);
    AddWhistleBlast(s, r, 0, 0.28f);
    AddWhistleBlast(s, r, 0.4f, 0.28f);
    AddWhistleBlast(s, r, 0.8f, 1.15f);
    return Finish(s, 0.75f);
}

Samples Click1(engine::Random& r) {
    Samples s = Silence(0.05f);
    AddNoise(s, {0, 0.02f, 0.6f, {0.0005f, 0.004f, 0.003f}, 4000, 4000, 1.2f}, r);
    AddTone(s, {0, 0.04f, 2200, 1800, 0.4f, Wave::Sine, Blip(0.008f)});
    return Finish(s, 0.6f);
}

Samples Click(engine::Random& r) {
    Samples s = Silence(0.06f);
    AddNoise(s, {0, 0.025f, 0.6f, {0.0005f, 0.006f, 0.003f}, 1800, 1800, 1.2f}, r);
    AddTone(s, {0, 0.05f, 1200, 1000, 0.4f, Wave::Sine, Blip(0.01f)});
    return Finish(s, 0.6f);
}

Samples Beep05(engine::Random&) {
    Samples s = Silence(0.26f);
    AddTone(s, {0, 0.25f, 1000, 1000, 0.4f, Wave::Square, {0.004f, 0, 0.03f}});
    LowPass(s, 5000);
    return Finish(s, 0.5f);
}

// A little fanfare: a rising major arpeggio that settles on the octave.
Samples YouWin(engine::Random&) {
    Samples s = Silence(1.3f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) {
        const float start = 0.11f * i;
        const float len = i == 3 ? 1.3f - start : 0.2f;
        AddTone(
            s,
            {start, len, notes[i], notes[i], 0.35f, Wave::Square, {0.004f, i == 3 ? 0.35f : 0.12f, 0.05f}});
        AddTone(s, {start, len, notes[i] * 2, notes[i] * 2, 0.12f, Wave::Sine, {0.004f, 0.2f, 0.05f}});
    }
    LowPass(s, 6000);
    return Finish(s, 0.7f);
}

// Air rushing past: noise through a band that sweeps up and back down.
Samples MenuWoosh1(engine::Random& r) {
    Samples s = Silence(0.55f);
    AddNoise(s, {0, 0.3f, 0.8f, {0.25f, 0, 0.05f}, 300, 2500, 1.5f}, r);
    AddNoise(s, {0.25f, 0.3f, 0.8f, {0.01f, 0.1f, 0.1f}, 2500, 500, 1.5f}, r);
    return Finish(s, 0.7f);
}

// A crowd's cheer: broad bands of noise swelling under many voices.
Samples Goal1(engine::Random& r) {
    const float len = 1.9f;
    Samples s = Silence(len);
    const Envelope swell{0.35f, 0, 0.7f};
    AddNoise(s, {0, len, 0.5f, swell, 500, 700, 0.8f}, r);
    AddNoise(s, {0, len, 0.35f, swell, 1500, 1900, 0.9f}, r);
    for (int v = 0; v < 14; ++v) {
        const float start = r.Range(0.0f, 0.3f);
        const float pitch = r.Range(170.0f, 420.0f);
        AddTone(s, {start,
                    len - start,
                    pitch,
                    pitch * r.Range(1.05f, 1.25f),
                    0.05f,
                    Wave::Saw,
                    {0.25f, 0, 0.6f},
                    r.Range(4.0f, 7.0f),
                    0.02f});
    }
    LowPass(s, 3500);
    return Finish(s, 0.8f);
}

// The bright two-note ring of a coin.
Samples Coin1(engine::Random&) {
    Samples s = Silence(0.5f);
    AddTone(s, {0, 0.08f, 987.77f, 987.77f, 0.35f, Wave::Square, {0.002f, 0, 0.01f}});
    AddTone(s, {0.075f, 0.42f, 1318.5f, 1318.5f, 0.35f, Wave::Square, {0.002f, 0.12f, 0.05f}});
    LowPass(s, 7000);
    return Finish(s, 0.6f);
}

Samples Button1(engine::Random&) {
    Samples s = Silence(0.16f);
    AddTone(s, {0, 0.15f, 500, 800, 0.6f, Wave::Sine, Blip(0.05f)});
    AddTone(s, {0, 0.15f, 1000, 1600, 0.15f, Wave::Sine, Blip(0.03f)});
    return Finish(s, 0.65f);
}

Samples Button2(engine::Random&) {
    Samples s = Silence(0.2f);
    AddTone(s, {0, 0.08f, 660, 660, 0.5f, Wave::Triangle, Blip(0.03f)});
    AddTone(s, {0.07f, 0.13f, 990, 990, 0.5f, Wave::Triangle, Blip(0.04f)});
    return Finish(s, 0.6f);
}

Samples Btn1(engine::Random&) {
    Samples s = Silence(0.09f);
    AddTone(s, {0, 0.085f, 1200, 1400, 0.5f, Wave::Triangle, Blip(0.02f)});
    return Finish(s, 0.55f);
}

const std::vector<Sound>& Recipes() {
    static const std::vector<Sound> table = {
        {"button32", 0.14f, Button32},
        {"pop1", 0.12f, Pop1},
        {"Vesel1", 0.85f, Vesel1},
        {"EndGame", 1.95f, EndGame},
        {"Click1", 0.05f, Click1},
        {"Click", 0.06f, Click},
        {"beep05", 0.26f, Beep05},
        {"You Win (1)", 1.3f, YouWin},
        {"MenuWoosh1", 0.55f, MenuWoosh1},
        {"Goal1", 1.9f, Goal1},
        {"Coin1", 0.5f, Coin1},
        {"Button1", 0.16f, Button1},
        {"Button2", 0.2f, Button2},
        {"Btn1", 0.09f, Btn1},
        // The stands of a match (SoundSynthMatch.cpp).
        {"CrowdCheer", 3.6f, CrowdCheer},
        {"CrowdGroan", 1.6f, CrowdGroan},
    };
    return table;
}

// Made when first played (or ahead of time on a worker thread): the seed
// comes from the name, so a clip is the same whenever it is made.
engine::ClipPtr Make(const std::string& name, float seconds, const Recipe& recipe) {
    return engine::MakeLazyClip(name, SampleCount(seconds), [name, recipe] {
        engine::Random random(SeedFor(name));
        return recipe(random);
    });
}

}  // namespace

const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Sound& sound : Recipes()) n.push_back(sound.name);
        return n;
    }();
    return names;
}

engine::ClipPtr MakeEffect(const std::string& name) {
    for (const Sound& sound : Recipes())
        if (sound.name == name) return Make(sound.name, sound.seconds, sound.recipe);
    return nullptr;
}

std::vector<engine::ClipPtr> MakeGallerySounds() {
    std::vector<engine::ClipPtr> out;
    for (const Sound& sound : Recipes()) out.push_back(Make(sound.name, sound.seconds, sound.recipe));
    return out;
}

engine::ClipPtr MakeKick() {
    return Make("kick", 0.3f, [](engine::Random& r) {
        Samples s = Silence(0.3f);
        AddThump(s, r, 160, 55, 0.05f, 1600, 0.7f);
        return Finish(s, 0.8f);
    });
}

engine::ClipPtr MakeBounce() {
    return Make("bounce", 0.25f, [](engine::Random& r) {
        Samples s = Silence(0.25f);
        AddThump(s, r, 120, 70, 0.04f, 900, 0.35f);
        return Finish(s, 0.8f);
    });
}

engine::ClipPtr MakeFall() {
    return Make("fall", 0.6f, [](engine::Random& r) {
        Samples s = Silence(0.6f);
        AddThump(s, r, 90, 40, 0.08f, 600, 0.4f);
        // The rustle of grass as the body slides.
        AddNoise(s, {0.02f, 0.5f, 0.25f, {0.02f, 0.15f, 0.1f}, 2500, 1200, 0.6f}, r);
        return Finish(s, 0.8f);
    });
}

SoundBank MakeSoundBank() {
    SoundBank bank;
    bank.gallery = MakeGallerySounds();
    bank.kick = MakeKick();
    bank.bounce = MakeBounce();
    bank.fall = MakeFall();
    bank.crowd = Make("crowd", kCrowdBedSeconds, CrowdBed);
    bank.musics.push_back(MakeMenuMusic());
    bank.musics.push_back(Make("match intro", 5.2f, MatchIntroMusic));
    bank.musics.push_back(Make("match end", 4.6f, MatchEndMusic));
    return bank;
}

}  // namespace SoundSynth
