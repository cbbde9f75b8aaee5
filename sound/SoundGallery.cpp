#include "sound/SoundGallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

engine::Ref<SoundGallery> SoundGallery::MainSoundGallery;

void SoundGallery::Awake() {
    MainSoundGallery = this;
    BuildSoundList();
}

void SoundGallery::BuildSoundList() {
    SoundList.clear();
    for (size_t i = 0; i < sounds.size(); ++i) {
        const engine::ClipPtr& clip = sounds[i];
        if (!clip) {
            world().log.Write("SoundGallery: sounds[" + std::to_string(i) + "] of " + name() +
                              " has no clip");
            continue;
        }
        std::string key = clip->name;
        if (SoundList.count(key)) key += std::to_string(i);
        // Only possible when an earlier clip is literally named like this
        // repeat's key ("a2", "a", "a"); the earlier one keeps the key.
        if (!SoundList.emplace(key, clip).second)
            world().log.Write("SoundGallery: sounds[" + std::to_string(i) + "] of " + name() + " (\"" +
                              clip->name + "\") would be stored under \"" + key +
                              "\", which an earlier clip has; left out");
    }
}

engine::AudioSource* SoundGallery::Source() {
    // Looked up on use: a builder may add the source after the gallery.
    if (!source_) source_ = gameObject().GetComponent<engine::AudioSource>();
    return source_.get();
}

void SoundGallery::Play(const std::string& sound) {
    auto it = SoundList.find(sound);
    if (it == SoundList.end()) return;
    lastPlayed = sound;
    ++playCount;
    if (engine::AudioSource* src = Source()) src->PlayOneShot(it->second);
}

void SoundGallery::PlaySound(const std::string& sound) {
    if (SoundGallery* g = MainSoundGallery.get()) g->Play(sound);
}

void SoundGallery::PlaySoundPitch(const std::string& sound, float pitch) {
    SoundGallery* g = MainSoundGallery.get();
    if (!g) return;
    if (engine::AudioSource* src = g->Source()) src->pitch = pitch;
    g->Play(sound);
}
