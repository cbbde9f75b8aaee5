#pragma once
// Every short sound effect of the game, played by clip name from anywhere
// through the scene's gallery. The gallery's object carries one AudioSource,
// and every effect plays on it as a one-shot, overlapping whatever sounds.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

class SoundGallery : public engine::Behaviour {
public:
    // The scene's gallery, set when its object is created.
    static engine::Ref<SoundGallery> MainSoundGallery;

    std::vector<engine::ClipPtr> sounds;               // authored
    std::map<std::string, engine::ClipPtr> SoundList;  // built when created

    // What was last played and how many effects have played, for tests and
    // traces. A name the gallery does not have counts for nothing.
    std::string lastPlayed;
    int playCount = 0;

    void Awake() override;

    // Plays the named clip once; a name that is not in SoundList plays
    // nothing and reports nothing, and so does a scene without a gallery.
    static void PlaySound(const std::string& sound);
    // As PlaySound, after setting the source's pitch, which stays for later sounds.
    static void PlaySoundPitch(const std::string& sound, float pitch);

    // Builds SoundList from `sounds`: each clip under its name, and a clip
    // whose name came earlier under its name followed by its index.
    void BuildSoundList();

private:
    engine::AudioSource* Source();
    void Play(const std::string& sound);

    engine::Ref<engine::AudioSource> source_;
};
