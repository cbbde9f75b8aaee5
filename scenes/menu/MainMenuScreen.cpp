// Stand-in until the full main menu lands: a title and a friendly in each stadium.
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "presentation/SoundGallery.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::GameObject;
using engine::World;

namespace toop::menu {

void RegisterMainMenu(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("MainMenuUI", [a](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, "MainMenuUI");
        GameObject* win = kit::Window(w, &root->transform(), {760, 640});
        kit::Label(w, &win->transform(), "Title", "توپ", 120, {0.5f, 1}, {600, 160}, {0, -110}, kit::kGold);
        kit::Label(w, &win->transform(), "Subtitle", "بازی دوستانه", 40, {0.5f, 1}, {600, 70}, {0, -220});
        const char* const captions[] = {"ورزشگاه محله", "ورزشگاه شهر", "ورزشگاه ملی"};
        for (int i = 0; i < 3 && i < static_cast<int>(a->contents.m_Stadiums.size()); ++i) {
            std::string scene = a->contents.m_Stadiums[i]->m_SceneName;
            kit::TextButton(w, &win->transform(), "BtnStadium" + std::to_string(i + 1), captions[i], kit::kGreen,
                            {0.5f, 1}, {440, 86}, {0, -320.0f - 100 * i}, [a, scene, &w] {
                                a->gameplay.m_MatchMode = ScriptableObjects::MatchModes::Friendly;
                                SoundGallery::PlaySound("button32");
                                w.LoadScene(scene);
                            });
        }
        return root;
    });
}

}  // namespace toop::menu
