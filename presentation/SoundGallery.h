#pragma once
// Every sound effect of a match, played by clip name.
#include <string>

#include "engine/core/Behaviour.h"

class SoundGallery : public engine::Behaviour {
public:
    static engine::Ref<SoundGallery> MainSoundGallery;
    void Awake() override { MainSoundGallery = this; }
    // Plays the named clip through the scene's gallery; nothing happens without one.
    static void PlaySound(const std::string& name);
    std::string lastPlayed;
    int playCount = 0;
};
