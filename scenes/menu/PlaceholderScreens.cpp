// Screens whose features come later: a title, a picture, a line saying what
// is coming, and a close button. The coin shop already has its tabs, so that
// openers land on the tab they ask for; the daily cup and the ranking say that
// they need the online service.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/PlaceholderScreen.h"
#include "frontend/UITabControl.h"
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
    bool online;  // the notice of a feature that needs the online service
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

void RegisterPlain(World& world, const Placeholder& p) {
    world.RegisterTemplate(p.screen, [p](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, p.screen);
        PlaceholderScreen* screen = AddBehaviour(root, p);
        GameObject* win = Frame(w, root, {860, 560});
        Transform* t = &win->transform();
        kit::Label(w, t, "Title", p.title, 56, {0.5f, 1}, {760, 84}, {0, -70}, kit::kGold);
        kit::Picture(w, t, "Picture", p.picture, {0.5f, 0.5f}, {150, 150}, {0, 60});
        engine::Text* line = kit::Label(w, t, "Notice", p.line, 34, {0.5f, 0.5f}, {760, 110}, {0, -86},
                                        p.online ? kit::kOrange : kit::kText);
        line->bestFit = true;
        line->maxSize = 34;
        line->minSize = 22;
        CloseButton(w, t, screen, p.closeName);
        return root;
    });
}

// "CoinShopUI": one page and one button per tab; tab 1 holds the coin packs
// (the store button's tab), tab 3 the powers (the match options' tab).
void RegisterCoinShop(World& world) {
    const Placeholder p = {"CoinShopUI", "فروشگاه سکه", "", "", "BtnClose", "button32", false};
    world.RegisterTemplate(p.screen, [p](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, p.screen);
        PlaceholderScreen* screen = AddBehaviour(root, p);
        auto* tabs = root->AddComponent<UITabControl>();
        tabs->m_CurrentTab = 1;
        GameObject* win = Frame(w, root, {1040, 680});
        Transform* t = &win->transform();
        kit::Label(w, t, "Title", p.title, 54, {0.5f, 1}, {700, 80}, {0, -62}, kit::kGold);
        struct Tab {
            const char* caption;
            const char* icon;
            const char* line;
        };
        const Tab pages[] = {
            {"سکه رایگان", "menu.icon.freecoin",
             "سکه‌های رایگان با تماشای ویدیو به‌زودی اینجا "
             "می‌آیند."},
            {"بسته‌های سکه", "ui.icon.purse",
             "بسته‌های سکه به‌زودی به فروشگاه می‌آیند."},
            {"الماس", "ui.icon.gem",
             "بسته‌های الماس به‌زودی به فروشگاه می‌آیند."},
            {"قدرت‌ها", "ui.icon.star",
             "قدرت‌های ویژه به‌زودی به فروشگاه می‌آیند."},
        };
        engine::Ref<UITabControl> tabsRef(tabs);
        const float width = 220, gap = 14;
        for (int i = 0; i < 4; ++i) {
            const float x = (1.5f - static_cast<float>(i)) * (width + gap);  // tab 0 on the right
            GameObject* b = kit::TextButton(w, t, "SelectTab_" + std::to_string(i), pages[i].caption,
                                            Color::white(), {0.5f, 1}, {width, 72}, {x, -150}, [tabsRef, i] {
                                                if (tabsRef) tabsRef->SelectTab(i);
                                            });
            tabs->m_TabButtons.push_back(b->GetComponent<engine::Button>());
            // The tab control tints the buttons white (chosen) and grey: a dark caption reads on both.
            b->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->color = kit::kPanel;
            GameObject* page =
                engine::CreateUIObject(w, "Tab_" + std::to_string(i), t, {0.5f, 0.5f}, {940, 300}, {0, -30});
            tabs->m_Tabs.push_back(kit::Sliced(page, "ui.panel", Color{0.07f, 0.1f, 0.2f, 1}));
            kit::Picture(w, &page->transform(), "Picture", pages[i].icon, {0.5f, 0.5f}, {130, 130}, {0, 50});
            engine::Text* line = kit::Label(w, &page->transform(), "Notice", pages[i].line, 32, {0.5f, 0.5f},
                                            {860, 90}, {0, -84});
            line->bestFit = true;
            line->maxSize = 32;
        }
        CloseButton(w, t, screen, p.closeName);
        return root;
    });
}

}  // namespace

void RegisterPlaceholderScreens(World& world, GameAssets&) {
    RegisterMainMenuArt();
    RegisterCoinShop(world);
    const Placeholder screens[] = {
        {"AchievementsUI", "دستاوردها",
         "دستاوردها و جایزه‌هایشان به‌زودی می‌رسند.",
         "menu.icon.achievements", "BtnClose", "pop1", false},
        {"RandomBoxUI", "جعبه شانس", "جعبه‌های شانس به‌زودی می‌رسند.",
         "ui.icon.gift", "BtnClose", "pop1", false},
        {"RewardWheelUI", "چرخ شانس", "چرخ شانس به‌زودی می‌رسد.", "ui.icon.wheel",
         "BtnBack", "pop1", false},
        {"DailyRewardUI", "جایزه روزانه", "جایزه‌های روزانه به‌زودی می‌رسند.",
         "ui.icon.coin", "BtnClose", "pop1", false},
        {"DailyCupUI", "جام روزانه",
         "جام روزانه یک مسابقه آنلاین است و به سرویس آنلاین بازی نیاز دارد. این سرویس هنوز در دسترس نیست.",
         "menu.icon.dailycup", "BtnBack", "pop1", true},
        {"PlayerRankingUI", "رتبه‌بندی بازیکنان",
         "رتبه‌بندی بازیکنان به سرویس آنلاین بازی نیاز دارد. این سرویس هنوز در دسترس "
         "نیست.",
         "menu.icon.ranking", "BtnBack", "pop1", true},
    };
    for (const Placeholder& p : screens) RegisterPlain(world, p);
}

}  // namespace toop::menu
