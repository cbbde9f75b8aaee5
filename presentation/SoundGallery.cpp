/*
 * Records the requested clip's name and a running count on the gallery.
 */
#include "presentation/SoundGallery.h"

engine::Ref<SoundGallery> SoundGallery::MainSoundGallery;

void SoundGallery::PlaySound(const std::string& name) {
    SoundGallery* g = MainSoundGallery.get();
    if (!g) return;
    g->lastPlayed = name;
    ++g->playCount;
}
