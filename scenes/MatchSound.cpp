/*
 * Creates a looping crowd source run by MatchAtmosphere and a music source run by MusicPlayer,
 * both silent until those components start them, and hands each component the address of the same
 * storage in GameAssets, which must therefore outlive the scene's objects.
 */
#include "scenes/MatchSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "sound/MatchAtmosphere.h"
#include "sound/MusicPlayer.h"

namespace toop {

void AddMatchSound(engine::World& w, GameAssets& a) {
    using Bank = SoundSynth::SoundBank;
    engine::GameObject* stands = w.CreateGameObject("Crowd");
    auto* bed = stands->AddComponent<engine::AudioSource>(a.audio.get());
    bed->clip = a.sounds->crowd;
    bed->loop = true;
    bed->playOnAwake = false;  // started by the atmosphere at its own volume
    auto* atmosphere = stands->AddComponent<Gameplay::MatchAtmosphere>();
    atmosphere->m_Crowd = bed;
    atmosphere->m_DataStorage = &a.storage;
    atmosphere->m_EndMusic = Bank::kMatchEndMusic;

    engine::GameObject* music = w.CreateGameObject("MusicPlayer");
    auto* src = music->AddComponent<engine::AudioSource>(a.audio.get());
    src->loop = false;
    src->playOnAwake = false;  // a muted user hears no blip
    // A track list too short to hold the intro leaves the clip unset instead of indexing past its
    // end.
    if (static_cast<int>(a.sounds->musics.size()) > Bank::kMatchIntroMusic)
        src->clip = a.sounds->musics[Bank::kMatchIntroMusic];
    auto* player = music->AddComponent<MusicPlayer>();
    player->Musics = a.sounds->musics;
    player->m_DataStorage = &a.storage;
}

}  // namespace toop
