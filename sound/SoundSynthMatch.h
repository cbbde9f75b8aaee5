#pragma once
// Recipes of the stadium: the crowd and the match's music. Used by the sound
// bank and the gallery's recipe table (SoundSynth.cpp).
#include "sound/SoundSynthTools.h"

namespace SoundSynth {

constexpr float kCrowdBedSeconds = 8.0f;     // the loop's length
Samples CrowdBed(engine::Random& r);         // 8 s loop: the murmur of a full stand, no seam
Samples CrowdCheer(engine::Random& r);       // "CrowdCheer": a goal, about 3.5 s
Samples CrowdGroan(engine::Random& r);       // "CrowdGroan": a miss, the stands' falling "oh"
Samples MatchIntroMusic(engine::Random& r);  // a brass-like fanfare, about 5 s
Samples MatchEndMusic(engine::Random& r);    // a closing cadence, about 4.5 s

}  // namespace SoundSynth
