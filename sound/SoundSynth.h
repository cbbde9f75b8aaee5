#pragma once
// The game's sounds, made in code from oscillators, envelopes and seeded
// noise: the same clips every run, nothing loaded from disk.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace SoundSynth {

// Every effect the game plays by name through the sound gallery, in the
// gallery's order.
const std::vector<std::string>& EffectNames();

// The clip for one effect name; null for a name with no recipe.
engine::ClipPtr MakeEffect(const std::string& name);

// One clip per EffectNames() entry, in the same order: the gallery's sounds.
std::vector<engine::ClipPtr> MakeGallerySounds();

// Sounds of the match that are not played by name.
engine::ClipPtr MakeKick();    // the ball struck by a boot
engine::ClipPtr MakeBounce();  // the ball landing; the bounce effect sets its volume
engine::ClipPtr MakeFall();    // a footballer hitting the grass

// The menu's looping tune, about 24 seconds; its end runs into its start.
engine::ClipPtr MakeMenuMusic();

// Everything above, made once at start-up and shared by every scene.
struct SoundBank {
    // The music tracks, by index in `musics`.
    static constexpr int kMenuMusic = 0, kMatchIntroMusic = 1, kMatchEndMusic = 2;

    std::vector<engine::ClipPtr> gallery;
    engine::ClipPtr kick, bounce, fall;
    engine::ClipPtr crowd;  // the stands' murmur, an 8 s seamless loop
    std::vector<engine::ClipPtr> musics;
};
SoundBank MakeSoundBank();

}  // namespace SoundSynth
