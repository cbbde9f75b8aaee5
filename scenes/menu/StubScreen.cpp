/*
 * Registers a small titled window under a given name; that name is also the title on show and the
 * key by which the back button removes the screen.
 */
#include "engine/ui/UIFactory.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"
#include "screens/UISystem.h"

namespace toop::menu {

void RegisterStubScreen(engine::World& world, const std::string& name) {
    // Both lambdas copy the name, since they run after the caller's string may be gone.
    world.RegisterTemplate(name, [name](engine::World& w) {
        engine::GameObject* root = engine::CreateCanvasRoot(w, name);
        engine::GameObject* win = kit::Window(w, &root->transform(), {700, 420});
        kit::Label(w, &win->transform(), "Title", name, 44, {0.5f, 1}, {600, 90}, {0, -90}, kit::kGold);
        kit::TextButton(w, &win->transform(), "BtnBack", "بازگشت", kit::kBlue, {0.5f, 0}, {300, 86}, {0, 80},
                        [name] {
                            UISystem::ShowUI("MainMenuUI");
                            UISystem::RemoveUI(name);
                        });
        return root;
    });
}

}  // namespace toop::menu
