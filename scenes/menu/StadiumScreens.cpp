// "StadiumUI", the stadium screen: the stadiums and the balls (or, by its
// "زمین‌ها" button, the floors) to browse, buy and choose, with ways back to
// the menu and to the item store; "StoreUI", the item store: footballers,
// balls and pitches, and the balances on its tabs, and a close button.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/InventoryUI.h"
#include "frontend/ItemShelf.h"
#include "frontend/ItemUpgradeBar.h"
#include "frontend/ItemsPanel.h"
#include "frontend/ScreenLinks.h"
#include "frontend/UITabControl.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"
#include "screens/UISystem.h"
#include "sound/SoundGallery.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

// Used as the ground of the item list and the store pages, and as the dark caption colour on the
// light tab buttons.
const Color kDeep{0.08f, 0.1f, 0.18f, 1};

// Lets the compiler deduce the component type. The button callbacks capture the resulting handle
// and test it before each call, so a press does nothing once the handle is empty.
template <class T>
engine::Ref<T> RefOf(T* t) {
    return engine::Ref<T>(t);
}

const char* ShelfName(UI::ItemKind kind) {
    switch (kind) {
        case UI::ItemKind::Ball:
            return "Shelf_ball";
        case UI::ItemKind::Stadium:
            return "Shelf_stadium";
        case UI::ItemKind::Floor:
            return "Shelf_floor";
        // Footballers take this branch. A new kind without its own case would also be named
        // "Shelf_player", so add a case before putting both on one page.
        default:
            return "Shelf_player";
    }
}

// A shelf of one kind of item, 260 x 330: the caption, the item between its
// arrows (the next one to the left, as Persian reads), its title, its state,
// and the buy or choose button.
UI::ItemShelf* Shelf(World& w, Transform* parent, UI::ItemKind kind, const char* caption, Vector2 pos,
                     const std::string& screen, GameAssets& a) {
    // The position is measured from the centre of the parent, so callers space shelves by their
    // 260 width.
    GameObject* card = engine::CreateUIObject(w, ShelfName(kind), parent, {0.5f, 0.5f}, {260, 330}, pos);
    kit::Sliced(card, "ui.panel", Color{0.14f, 0.18f, 0.3f, 1})->raycastTarget = false;
    auto* shelf = card->AddComponent<UI::ItemShelf>();
    shelf->m_Kind = kind;
    // Each builder passes the name of its own template here, so the shelf knows which screen it
    // stands on.
    shelf->m_Screen = screen;
    shelf->m_Contents = &a.contents;
    shelf->m_DataStorage = &a.storage;
    shelf->m_Texts = {&a.texts, &a.graphics};
    Transform* t = &card->transform();
    kit::Label(w, t, "Caption", caption, 28, {0.5f, 1}, {240, 40}, {0, -28}, kit::kGold);
    // The picture covers 70 to 190 of the card's 260 units. The arrows at the same height cover 8
    // to 56 and 204 to 252, which leaves 14 units free on either side of the picture.
    shelf->m_Image = kit::Picture(w, t, "ItemImage", "", {0.5f, 1}, {120, 120}, {0, -116});
    auto ref = RefOf(shelf);
    kit::TextButton(w, t, "BtnPrev", ">", kit::kBlue, {1, 1}, {48, 90}, {-32, -116}, [ref] {
        if (ref) ref->BtnPrev();
    });
    kit::TextButton(w, t, "BtnNext", "<", kit::kBlue, {0, 1}, {48, 90}, {32, -116}, [ref] {
        if (ref) ref->BtnNext();
    });
    shelf->m_Title = kit::Label(w, t, "ItemTitle", "", 28, {0.5f, 0}, {240, 40}, {0, 128});
    shelf->m_Status = kit::Label(w, t, "ItemStatus", "", 24, {0.5f, 0}, {240, 34}, {0, 92}, kit::kGrey);
    // Buy and choose fill the same rectangle, so if both were visible one would cover the other.
    // The shelf gets both objects so that it can switch between them.
    shelf->m_BuyButton =
        kit::TextButton(w, t, "BtnBuy", "خرید", kit::kGreen, {0.5f, 0}, {180, 64}, {0, 44}, [ref] {
            if (ref) ref->BtnBuy();
        });
    shelf->m_ChooseButton =
        kit::TextButton(w, t, "BtnChoose", "انتخاب", kit::kBlue, {0.5f, 0}, {180, 64}, {0, 44}, [ref] {
            if (ref) ref->BtnChoose();
        });
    return shelf;
}

// InventoryUI on the root answers the close, coin and field buttons and holds the panel and the
// two shelves that trade places. ItemsPanel answers the store button, while each shelf handles its
// own arrows and purchases.
GameObject* BuildStadium(World& w, GameAssets& a) {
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
    GameObject* list = engine::CreateUIObject(w, "ItemsPanel", t, {0.5f, 0.5f}, {900, 400}, {0, 0});
    kit::Sliced(list, "ui.panel", kDeep)->raycastTarget = false;
    auto* items = list->AddComponent<UI::ItemsPanel>();
    inventory->m_ItemsPanel = items;
    // The main panel and the frame are siblings of the shelves inside the list. Hiding either one
    // therefore leaves the shelves visible.
    GameObject* main =
        engine::CreateUIObject(w, "MainItemPanel", &list->transform(), {0.5f, 0.5f}, {820, 380});
    items->m_ItemImage =
        kit::Picture(w, &main->transform(), "ItemImage", "", {0.5f, 0.5f}, {200, 200}, {0, 60});
    GameObject* barObj =
        engine::CreateUIObject(w, "ItemUpgradeBar", &main->transform(), {0.5f, 0}, {400, 24}, {0, 60});
    auto* bar = barObj->AddComponent<UI::ItemUpgradeBar>();
    engine::UIImage* fill = engine::AddImage(barObj, "", kit::kGreen);
    // Filled draws just a part of the image, which lets the bar show progress without resizing its
    // object.
    fill->type = engine::ImageType::Filled;
    fill->raycastTarget = false;
    bar->m_Bar = fill;
    items->m_UpgradeBars.push_back(bar);
    items->m_MainItemPanel = main;
    GameObject* frame =
        engine::CreateUIObject(w, "SelectFrame", &list->transform(), {0.5f, 0.5f}, {220, 220});
    kit::Sliced(frame, "ui.panel", kit::kGold)->raycastTarget = false;
    items->m_SelectFrame = frame;
    // The stadiums, and beside them the balls or the floors.
    Shelf(w, &list->transform(), UI::ItemKind::Stadium, "ورزشگاه", {145, 0}, "StadiumUI", a);
    // Balls and floors share the place at -145. The stadiums stand at 145, so the centres are 290
    // apart and the 260 wide shelves leave a gap of 30.
    inventory->m_BallShelf =
        &Shelf(w, &list->transform(), UI::ItemKind::Ball, "توپ", {-145, 0}, "StadiumUI", a)->gameObject();
    inventory->m_FloorShelf =
        &Shelf(w, &list->transform(), UI::ItemKind::Floor, "زمین", {-145, 0}, "StadiumUI", a)->gameObject();
    // Balls show first. The floor shelf is fully built before it is switched off, so showing it
    // later needs no more set-up here.
    inventory->m_FloorShelf->SetActive(false);

    auto panel = RefOf(items);
    kit::TextButton(w, t, "BtnStore", "فروشگاه", kit::kBlue, {0.5f, 0}, {280, 86}, {160, 80}, [panel] {
        if (panel) panel->BtnStore();
    });
    GameObject* field = kit::TextButton(w, t, "BtnFieldPanel", "زمین‌ها", kit::kGreen, {0.5f, 0},
                                        {280, 86}, {-160, 80}, [inv] {
                                            if (inv) inv->BtnFieldPanel();
                                        });
    // The label is kept because the button's caption can then be changed. Both lookups are used
    // directly, so the button must have a child named "Label" that carries a Text.
    inventory->m_FieldPanelLabel =
        field->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    return root;
}

// One tab of the store: its button at the top and its page below.
Transform* AddTab(World& w, Transform* t, UITabControl* tabs, int i, const char* caption) {
    // The button's x is 260 - 260 * i, so tabs 0, 1 and 2 stand at 260, 0 and -260. Buttons 240
    // wide leave gaps of 20; a fourth tab would land at -520, past the edge of the 1000 wide
    // window.
    auto ref = RefOf(tabs);
    // Tab 0 on the right: the row reads right to left. The tab control tints the
    // button white (selected) or grey, so its caption is dark.
    GameObject* b = engine::CreateUIObject(w, "SelectTab_" + std::to_string(i), t, {0.5f, 1}, {240, 76},
                                           {260.0f - 260 * i, -150});
    kit::Sliced(b, "ui.button", Color::white());
    engine::AddButton(b, [ref, i] {
        // Leaving early also skips the sound, so a press with no tab control behind it is silent.
        if (!ref) return;
        ref->SelectTab(i);
        SoundGallery::PlaySound("button32");
    });
    kit::Label(w, &b->transform(), "Label", caption, 32, {0.5f, 0.5f}, {220, 70}, {}, kDeep);
    // Buttons and pages are appended, not stored by index. AddTab must be called with i counting
    // up from 0, or SelectTab(i) would not match the entry that belongs to the button.
    tabs->m_TabButtons.push_back(b->GetComponent<engine::Button>());
    // Every page takes the same rectangle, so the pages lie on top of each other and the tab
    // control has to decide which one is seen.
    GameObject* page =
        engine::CreateUIObject(w, "Tab_" + std::to_string(i), t, {0.5f, 0.5f}, {840, 360}, {0, -50});
    engine::UIImage* img = kit::Sliced(page, "ui.panel", kDeep);
    img->raycastTarget = false;
    tabs->m_Tabs.push_back(img);
    // The caller fills the page through this transform, so what it adds belongs to the tab and
    // moves with it.
    return &page->transform();
}

// AddTab makes the three pages in order, and each is filled right after it is made. The two bottom
// buttons belong to the window instead of a page, so they stay in place whichever tab is open.
GameObject* BuildStore(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "StoreUI");
    GameObject* win = kit::Window(w, &root->transform(), {1000, 760});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "فروشگاه", 48, {0.5f, 1}, {500, 80}, {0, -60}, kit::kGold);
    auto* tabs = win->AddComponent<UITabControl>();
    Transform* players = AddTab(w, t, tabs, 0, "بازیکنان");
    Shelf(w, players, UI::ItemKind::Footballer, "بازیکن", {140, 0}, "StoreUI", a);
    kit::Label(w, players, "SquadNote",
               "بازیکن‌های خریده را در صفحهٔ ترکیب تیم به کار ببر.",
               28, {0.5f, 0.5f}, {380, 200}, {-220, 0});
    Transform* items = AddTab(w, t, tabs, 1, "توپ و زمین");
    // Three shelves at 275, 0 and -275 leave 15 units between them. The outer edges reach 405,
    // just inside the page's half width of 420.
    Shelf(w, items, UI::ItemKind::Stadium, "ورزشگاه", {275, 0}, "StoreUI", a);
    Shelf(w, items, UI::ItemKind::Ball, "توپ", {0, 0}, "StoreUI", a);
    Shelf(w, items, UI::ItemKind::Floor, "زمین", {-275, 0}, "StoreUI", a);
    Transform* coins = AddTab(w, t, tabs, 2, "سکه");
    auto* balance = coins->gameObject().AddComponent<UI::StoreBalance>();
    // The balance component sits on the coin page itself and gets the storage and both labels. The
    // "0" in each label is what it holds until it is rewritten.
    balance->m_DataStorage = &a.storage;
    kit::Picture(w, coins, "CoinIcon", "ui.icon.coin", {0.5f, 0.5f}, {90, 90}, {200, 60});
    balance->m_Coins =
        kit::Label(w, coins, "CoinBalance", "0", 48, {0.5f, 0.5f}, {160, 70}, {90, 60}, kit::kGold);
    kit::Picture(w, coins, "GemIcon", "icon-gem", {0.5f, 0.5f}, {80, 80}, {200, -50});
    balance->m_Gems =
        kit::Label(w, coins, "GemBalance", "0", 44, {0.5f, 0.5f}, {160, 70}, {90, -50}, {0.55f, 0.85f, 1, 1});
    kit::Label(w, coins, "CoinNote",
               "سکه را با بازی کردن، جایزه‌ها و فروشگاه سکه به دست "
               "بیاور.",
               26, {0.5f, 0}, {780, 44}, {0, 30});
    // The coin shop is opened before the store is removed, and it is given the store's name. The
    // callback captures nothing, so removing its own screen leaves it with no stale pointer.
    kit::TextButton(w, t, "BtnCoinShop", "فروشگاه سکه", kit::kOrange, {0.5f, 0}, {300, 86}, {-170, 70}, [] {
        UI::OpenCoinShop(1, "StoreUI");
        UISystem::RemoveUI("StoreUI");
        SoundGallery::PlaySound("button32");
    });
    kit::TextButton(w, t, "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {300, 86}, {170, 70}, [] {
        UI::SwitchScreen("StoreUI", "MainMenuUI");
        SoundGallery::PlaySound("button32");
    });
    return root;
}

}  // namespace

// Both templates keep the address of the assets and build from it on each use, so the assets must
// outlive them.
void RegisterStadiumScreens(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("StadiumUI", [a](World& w) { return BuildStadium(w, *a); });
    world.RegisterTemplate("StoreUI", [a](World& w) { return BuildStore(w, *a); });
}

}  // namespace toop::menu
