/*
 * Hands the world what it needs to build the game. RegisterGame first wires the assets to the
 * world, then registers the screen, message, hair and footballer templates, and last the scenes,
 * each as a callback that runs its builder on the world passed to it. BuildMainMenu, one of those
 * builders, assembles the menu from services and a UISystem that is given its screens by name. The
 * menu and EnsureProgressLoaded share the progressLoaded flag, so whichever comes first decides
 * that later callers leave the progress in memory alone.
 */
#include "scenes/Scenes.h"

#include "data/DataStorageLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "scenes/AdvertTemplate.h"
#include "scenes/FootballerTemplates.h"
#include "scenes/MatchScreenTemplates.h"
#include "scenes/MatchTemplates.h"
#include "scenes/MenuScreens.h"
#include "scenes/MessageTemplates.h"
#include "scenes/PortraitCardTemplate.h"
#include "scenes/RewardTimers.h"
#include "scenes/RewardedVideos.h"
#include "scenes/SceneEffects.h"
#include "scenes/SplashScene.h"
#include "scenes/StadiumScene.h"
#include "scenes/TrainingScene.h"
#include "scenes/art/FootballerBody.h"
#include "scenes/art/GalleryStadium.h"
#include "scenes/art/SplashArt.h"
#include "screens/UISystem.h"
#include "sound/MusicPlayer.h"

namespace toop {

namespace {

// The storage, cup and UI data are lent by address and stay owned by the assets, so components
// here write to the same records that the match scenes read.
void BuildMainMenu(engine::World& w, GameAssets& a) {
    auto* loaderObj = w.CreateGameObject("DataStorageLoader");
    auto* loader = loaderObj->AddComponent<ScriptableObjects::DataStorageLoader>();
    loader->m_DataStorage = &a.storage;
    loader->m_OfflineLeague = &a.offlineCup;
    a.progressLoaded = true;  // the loader reads progress before any screen's first frame
    engine::GameObject* cam = w.CreateGameObject("MainCamera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->clearColor = {0.16f, 0.42f, 0.3f, 1};
    AddSoundGallery(w, a);
    engine::EventSystem::Ensure(w);
    AddRewardTimers(w, a);
    AddRewardedVideos(w, a,
                      {"Advid_FreeCoin", "Advid_RandomLuckBall", "Advid_RewardWheel", "Advid_DailyReward"});
    InitialiseAdvertising(w, a);
    auto* ui = w.CreateGameObject("UISystem")->AddComponent<UISystem>();
    ui->m_InitUI = "MainMenuUI";
    ui->m_UIData = &a.uiData;
    ui->m_EntranceOf["MainMenuUI"] = ScreenEntrances::Fade;  // the menu fades itself in
    // One list holds both kinds of screen: the message templates are assigned first and the menu's
    // own names appended. Assigning after the loop would drop the menu screens.
    ui->m_UIPrefabs = MessageTemplateNames();
    for (const std::string& name : MenuScreenNames()) ui->m_UIPrefabs.push_back(name);
    engine::GameObject* music = w.CreateGameObject("MusicPlayer");
    auto* src = music->AddComponent<engine::AudioSource>(a.audio.get());
    src->loop = true;
    src->playOnAwake = false;  // a muted user hears no blip
    // With no tracks the source keeps no clip; indexing an empty list would be undefined
    // behaviour.
    if (!a.sounds->musics.empty()) src->clip = a.sounds->musics[0];
    auto* player = music->AddComponent<MusicPlayer>();
    player->Musics = a.sounds->musics;
    player->m_DataStorage = &a.storage;
    AddSceneEffects(w);
    AddPortraitCard(w, a.platform.isAndroid());
}

}  // namespace

// Both records load together, and the flag is set only afterwards. If a run starts in a stadium,
// the first call reads them and the next returns at once; after the menu has been built, even the
// first call does nothing.
void EnsureProgressLoaded(GameAssets& a) {
    if (a.progressLoaded) return;
    a.storage.LoadData();
    a.offlineCup.LoadData();
    a.progressLoaded = true;
}

// The scene callbacks keep a reference to the assets, not a copy, so the assets must outlive any
// later building of a scene.
void RegisterGame(engine::World& world, GameAssets& assets) {
    assets.Wire(world);
    RegisterMatchTemplates(world, assets);
    RegisterMatchScreens(world, assets);
    RegisterMessageTemplates(world, assets);
    RegisterMenuScreens(world, assets);
    RegisterAdvertScreen(world, assets);
    art::RegisterHairTemplates(world);
    art::RegisterSplashArt();
    RegisterFootballerTemplates(world, assets);
    world.RegisterScene("Splash", [&assets](engine::World& w) { BuildSplashScene(w, assets); });
    world.RegisterScene("MainMenu", [&assets](engine::World& w) { BuildMainMenu(w, assets); });
    for (const StadiumLayout& layout : StadiumLayouts()) {
        // The callback copies this address, not the layout, so the list behind StadiumLayouts()
        // must stay in place, without growing or being rebuilt, for as long as the scenes can be
        // built.
        const StadiumLayout* l = &layout;
        world.RegisterScene(layout.sceneName,
                            [&assets, l](engine::World& w) { BuildStadiumScene(w, assets, *l); });
    }
    world.RegisterScene(kTrainingSceneName, [&assets](engine::World& w) { BuildTrainingScene(w, assets); });
    // For judging the renderer's look by eye: nothing plays in it.
    world.RegisterScene(art::kGalleryStadiumScene, [](engine::World& w) { art::BuildGalleryStadium(w); });
}

}  // namespace toop
