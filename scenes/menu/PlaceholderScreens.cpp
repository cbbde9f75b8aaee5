// The online daily cup and the player ranking: features of an online service
// outside this game. Each screen says so (a title, a picture, the notice) and
// has a close button.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/PlaceholderScreen.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MainMenuArt.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

struct Placeholder {
    const char* screen;
    const char* title;    // logical Persian
    const char* line;     // logical Persian
    const char* picture;  // sprite
    const char* closeName;
    const char* closeSound;
};

// A dimmed backdrop that takes the presses meant for the screen below, and
// the window. Returns the window.
GameObject* Frame(World& w, GameObject* root, Vector2 size) {
    GameObject* dim = engine::CreateStretched(w, "Backdrop", &root->transform());
    engine::AddImage(dim, "", Color{0.02f, 0.03f, 0.08f, 0.7f});
    return kit::Window(w, &root->transform(), size, {}, &kit::kGold);
}

void CloseButton(World& w, Transform* t, PlaceholderScreen* screen, const char* name) {
    engine::Ref<PlaceholderScreen> ref(screen);
    kit::TextButton(w, t, name, "بستن", kit::kBlue, {0.5f, 0}, {280, 84}, {0, 74}, [ref] {
        if (ref) ref->BtnClose();
    });
}

PlaceholderScreen* AddBehaviour(GameObject* root, const Placeholder& p) {
    auto* screen = root->AddComponent<PlaceholderScreen>();
    screen->m_CloseSound = p.closeSound;
    return screen;
}

void RegisterNotice(World& world, const Placeholder& p) {
    world.RegisterTemplate(p.screen, [p](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, p.screen);
        PlaceholderScreen* screen = AddBehaviour(root, p);
        GameObject* win = Frame(w, root, {860, 560});
        Transform* t = &win->transform();
        kit::Label(w, t, "Title", p.title, 56, {0.5f, 1}, {760, 84}, {0, -70}, kit::kGold);
        kit::Picture(w, t, "Picture", p.picture, {0.5f, 0.5f}, {150, 150}, {0, 60});
        engine::Text* line =
            kit::Label(w, t, "Notice", p.line, 34, {0.5f, 0.5f}, {760, 110}, {0, -86}, kit::kOrange);
        line->bestFit = true;
        line->maxSize = 34;
        line->minSize = 22;
        CloseButton(w, t, screen, p.closeName);
        return root;
    });
}

}  // namespace

void RegisterPlaceholderScreens(World& world, GameAssets&) {
    RegisterMainMenuArt();
    // clang-format would split these Persian literals again on every run.
    // clang-format off
    const Placeholder screens[] = {
        {"DailyCupUI", "جام روزانه",
         "جام روزانه یک مسابقه آنلاین است و به سرویس آنلاین بازی نیاز دارد. این سرویس هنوز در دسترس نیست.",
         "menu.icon.dailycup", "BtnBack", "pop1"},
        {"PlayerRankingUI", "رتبه‌بندی بازیکنان",
         "رتبه‌بندی بازیکنان به سرویس آنلاین بازی نیاز دارد. این سرویس هنوز در دسترس نیست.",
         "menu.icon.ranking", "BtnBack", "pop1"},
    };
    // clang-format on
    for (const Placeholder& p : screens) RegisterNotice(world, p);
}

}  // namespace toop::menu
