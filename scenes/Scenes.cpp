#include "scenes/Scenes.h"

#include "data/DataStorageLoader.h"
#include "frontend/UISystem.h"
#include "scenes/MatchScreens.h"
#include "scenes/MatchTemplates.h"
#include "scenes/StadiumScene.h"

namespace toop {

namespace {

void BuildMainMenu(engine::World& w, GameAssets& a) {
    auto* loaderObj = w.CreateGameObject("DataStorageLoader");
    auto* loader = loaderObj->AddComponent<ScriptableObjects::DataStorageLoader>();
    loader->m_DataStorage = &a.storage;
    loader->m_OfflineLeague = &a.offlineCup;
    a.progressLoaded = true;  // the loader reads progress before any screen's first frame
    auto* ui = w.CreateGameObject("UISystem")->AddComponent<UISystem>();
    ui->m_InitUI = "MainMenuUI";
}

}  // namespace

void EnsureProgressLoaded(GameAssets& a) {
    if (a.progressLoaded) return;
    a.storage.LoadData();
    a.offlineCup.LoadData();
    a.progressLoaded = true;
}

void RegisterGame(engine::World& world, GameAssets& assets) {
    assets.Wire(world);
    RegisterMatchTemplates(world, assets);
    RegisterMatchScreens(world, assets);
    world.RegisterScene("MainMenu", [&assets](engine::World& w) { BuildMainMenu(w, assets); });
    for (const StadiumLayout& layout : StadiumLayouts()) {
        const StadiumLayout* l = &layout;
        world.RegisterScene(layout.sceneName, [&assets, l](engine::World& w) { BuildStadiumScene(w, assets, *l); });
    }
}

}  // namespace toop
