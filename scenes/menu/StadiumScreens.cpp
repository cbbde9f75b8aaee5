// "StadiumUI", the stadium screen: a shell whose item list is empty, with a
// way back to the menu and to the item store; "StoreUI", the item store: tabs
// that tell where each kind of item is bought today, and a close button.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/InventoryUI.h"
#include "frontend/ItemUpgradeBar.h"
#include "frontend/ItemsPanel.h"
#include "frontend/ScreenLinks.h"
#include "frontend/UISystem.h"
#include "frontend/UITabControl.h"
#include "presentation/SoundGallery.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

const Color kDeep{0.08f, 0.1f, 0.18f, 1};

template <class T>
engine::Ref<T> RefOf(T* t) {
    return engine::Ref<T>(t);
}

// Two components share the work: InventoryUI on the root answers the close, coin and field
// buttons, and ItemsPanel on the list answers the store button. That is why the callbacks hold two
// different refs.
GameObject* BuildStadium(World& w) {
    GameObject* root = engine::CreateCanvasRoot(w, "StadiumUI");
    auto* inventory = root->AddComponent<UI::InventoryUI>();
    GameObject* win = kit::Window(w, &root->transform(), {1000, 760});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "ورزشگاه", 48, {0.5f, 1}, {500, 80}, {0, -60}, kit::kGold);
    auto inv = RefOf(inventory);
    kit::TextButton(w, t, "BtnClose", "بازگشت", kit::kGrey, {1, 1}, {220, 76}, {-140, -60}, [inv] {
        if (inv) inv->BtnClose();
    });
    kit::TextButton(w, t, "BtnAddCoin", "+ سکه", kit::kOrange, {0, 1}, {200, 76}, {130, -60}, [inv] {
        if (inv) inv->BtnAddCoin();
    });

    // The item list: its item panel and selection frame, both put away when the panel starts.
    GameObject* list = engine::CreateUIObject(w, "ItemsPanel", t, {0.5f, 0.5f}, {900, 460}, {0, -10});
    kit::Sliced(list, "ui.panel", kDeep)->raycastTarget = false;
    auto* items = list->AddComponent<UI::ItemsPanel>();
    inventory->m_ItemsPanel = items;
    // Picture and upgrade bar hang under this object, so putting it away hides both at once.
    GameObject* main =
        engine::CreateUIObject(w, "MainItemPanel", &list->transform(), {0.5f, 0.5f}, {820, 380});
    items->m_ItemImage =
        kit::Picture(w, &main->transform(), "ItemImage", "", {0.5f, 0.5f}, {200, 200}, {0, 60});
    GameObject* barObj =
        engine::CreateUIObject(w, "ItemUpgradeBar", &main->transform(), {0.5f, 0}, {400, 24}, {0, 60});
    // The component and the image it fills sit on the same object, so the bar needs no child of
    // its own. It is added to a list, which leaves room for more bars.
    auto* bar = barObj->AddComponent<UI::ItemUpgradeBar>();
    engine::UIImage* fill = engine::AddImage(barObj, "", kit::kGreen);
    fill->type = engine::ImageType::Filled;
    fill->raycastTarget = false;
    bar->m_Bar = fill;
    items->m_UpgradeBars.push_back(bar);
    items->m_MainItemPanel = main;
    GameObject* frame =
        engine::CreateUIObject(w, "SelectFrame", &list->transform(), {0.5f, 0.5f}, {220, 220});
    kit::Sliced(frame, "ui.panel", kit::kGold)->raycastTarget = false;
    items->m_SelectFrame = frame;
    // The notice is a child of the list itself, not of MainItemPanel, so it stays readable when
    // the item panel and the frame are put away.
    kit::Label(w, &list->transform(), "Notice",
               "ورزشگاه، توپ و زمین را پیش از هر بازی در تنظیمات بازی انتخاب کن و بخر.", 34, {0.5f, 0.5f},
               {760, 200}, {0, 20});

    auto panel = RefOf(items);
    kit::TextButton(w, t, "BtnStore", "فروشگاه", kit::kBlue, {0.5f, 0}, {280, 86}, {160, 80}, [panel] {
        if (panel) panel->BtnStore();
    });
    kit::TextButton(w, t, "BtnFieldPanel", "زمین‌ها", kit::kGreen, {0.5f, 0}, {280, 86}, {-160, 80},
                    [inv] {
                        if (inv) inv->BtnFieldPanel();
                    });
    return root;
}

// One tab of the store: its button at the top and its page below.
void AddTab(World& w, Transform* t, UITabControl* tabs, int i, const char* caption, const char* note) {
    auto ref = RefOf(tabs);
    // Tab 0 on the right: the row reads right to left. The tab control tints the
    // button white (selected) or grey, so its caption is dark.
    GameObject* b = engine::CreateUIObject(w, "SelectTab_" + std::to_string(i), t, {0.5f, 1}, {240, 76},
                                           {260.0f - 260 * i, -150});
    kit::Sliced(b, "ui.button", Color::white());
    engine::AddButton(b, [ref, i] {
        // Without a tab control the press ends here, before the click sound.
        if (!ref) return;
        ref->SelectTab(i);
        SoundGallery::PlaySound("button32");
    });
    kit::Label(w, &b->transform(), "Label", caption, 32, {0.5f, 0.5f}, {220, 70}, {}, kDeep);
    // The button and its page are appended at the same position in their two lists, and SelectTab
    // gets i for both. AddTab must therefore be called with 0, 1, 2 in that order, or a button
    // would open another tab's page.
    tabs->m_TabButtons.push_back(b->GetComponent<engine::Button>());
    // The pages lie on top of each other in one place, so only the selected one may be visible.
    GameObject* page =
        engine::CreateUIObject(w, "Tab_" + std::to_string(i), t, {0.5f, 0.5f}, {820, 330}, {0, -40});
    engine::UIImage* img = kit::Sliced(page, "ui.panel", kDeep);
    img->raycastTarget = false;
    kit::Label(w, &page->transform(), "Notice", note, 34, {0.5f, 0.5f}, {740, 260});
    tabs->m_Tabs.push_back(img);
}

GameObject* BuildStore(World& w) {
    GameObject* root = engine::CreateCanvasRoot(w, "StoreUI");
    GameObject* win = kit::Window(w, &root->transform(), {1000, 760});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "فروشگاه", 48, {0.5f, 1}, {500, 80}, {0, -60}, kit::kGold);
    // The tab control sits on the window, and the three calls below fill its lists. A new tab
    // needs the next free index and room in the row: three already take 760 of the 1000 units.
    auto* tabs = win->AddComponent<UITabControl>();
    AddTab(w, t, tabs, 0, "بازیکنان",
           "بازیکن‌ها را در صفحه ترکیب تیم بخر و ارتقا بده.");
    AddTab(w, t, tabs, 1, "توپ و زمین", "توپ، ورزشگاه و زمین را پیش از هر بازی در تنظیمات بازی بخر.");
    AddTab(w, t, tabs, 2, "سکه",
           "سکه را با بازی کردن، جایزه‌ها و فروشگاه سکه به دست "
           "بیاور.");
    // The coin shop is opened before this screen is removed. The callback captures nothing and
    // calls only static functions, so it can still play the sound after its own screen has been
    // told to go.
    kit::TextButton(w, t, "BtnCoinShop", "فروشگاه سکه", kit::kOrange, {0.5f, 0}, {300, 86}, {-170, 80}, [] {
        UI::OpenCoinShop(1);
        UISystem::RemoveUI("StoreUI");
        SoundGallery::PlaySound("button32");
    });
    kit::TextButton(w, t, "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {300, 86}, {170, 80}, [] {
        // Screens are addressed by name here: "StoreUI" must match the name under which the
        // template is registered below.
        UI::SwitchScreen("StoreUI", "MainMenuUI");
        SoundGallery::PlaySound("button32");
    });
    return root;
}

}  // namespace

// The assets stay unnamed because neither screen reads them, so both templates capture nothing and
// depend on no object's lifetime.
void RegisterStadiumScreens(World& world, GameAssets&) {
    world.RegisterTemplate("StadiumUI", [](World& w) { return BuildStadium(w); });
    world.RegisterTemplate("StoreUI", [](World& w) { return BuildStore(w); });
}

}  // namespace toop::menu
