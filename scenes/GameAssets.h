#pragma once
// The data assets of a run and the platform services they are wired to. One
// instance lives as long as the application; scene builders wire its members
// into the behaviours they create, as an editor would.
#include <memory>

#include "data/Contents.h"
#include "data/ControlBindings.h"
#include "data/DataStorage.h"
#include "data/GameplayData.h"
#include "data/LeagueCollection.h"
#include "data/LeagueControl_OfflineCup.h"
#include "data/UIGraphicContents.h"
#include "data/UITextContents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/store/KeyValueStore.h"
#include "sound/SoundSynth.h"
#include "teams/TouchLayout.h"
#include "uianim/UIData.h"

namespace engine {
class World;
}

namespace toop {

struct GameAssets {
    // Sound output; the silent backend in headless runs. Outlives the world's objects.
    std::unique_ptr<engine::AudioSystem> audio = std::make_unique<engine::AudioSystem>();
    // Every clip of the game, made once and shared (a soak run shares it across matches).
    std::shared_ptr<const SoundSynth::SoundBank> sounds;
    engine::KeyValueStore store;
    engine::Platform platform;
    engine::RewardedVideoProvider ads;  // simulated: the desktop build has no advertising SDK
    ScriptableObjects::Contents contents;
    ScriptableObjects::GameplayData gameplay;
    ScriptableObjects::DataStorage storage;
    ScriptableObjects::LeagueControl_OfflineCup offlineCup;
    ScriptableObjects::LeagueCollection leagues;
    UITextContents texts;
    UIGraphicContents graphics;
    UIData uiData;                                // the interface animations' shared curves
    ScriptableObjects::ControlBindings controls;  // read from the controls file at start
    TouchSizes touchSizes;                        // content/touch.json
    // Saved progress has been read in this run (the menu scene does it; a run
    // that starts straight in a stadium does it before the match).
    bool progressLoaded = false;

    // Connects the assets to each other and to the platform services.
    void Wire(engine::World& world);
};

}  // namespace toop
