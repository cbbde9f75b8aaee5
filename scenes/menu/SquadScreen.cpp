// "SquadUI": on the left the four places of the squad, the information panel
// of the selected place with its upgrade button, Back and Next; on the right
// the scrolling list of every footballer. Buying opens a panel over it all.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPainter.h"
#include "frontend/ItemListButton.h"
#include "frontend/PlayerInfoPanel.h"
#include "frontend/PlayerPowersBar.h"
#include "frontend/SquadUI.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

// One name for three uses: the template's registration, the name of the built object, and the key
// SquadUI gets in m_PlayerItemButton. Keep them on this constant so that they cannot drift apart.
constexpr const char* kEntryTemplate = "SquadPlayerItemButton";
// The width also sets the size and offset of the list window, so a change here moves the right
// half of the screen and can make it overlap the left one.
constexpr float kEntryWidth = 380, kEntryHeight = 110;
const Color kDeep{0.08f, 0.1f, 0.18f, 1};

// Place and entry backgrounds: a dark rounded tile, and the same with a gold rim when selected.
void RegisterTileSprites() {
    // Returns a painter function for one of the two looks. The flag is captured by value because
    // the outer call has ended by the time the painter runs.
    auto tile = [](bool selected) {
        return [selected] {
            engine::UIPainter p(128, 128);
            if (selected) {
                // The selected tile is two shapes: gold from 2 to 126, then blue from 9 to 119
                // over it, which leaves a rim 7 pixels wide. The gold must be painted first.
                p.FillRoundedRect({2, 2, 124, 124}, 30, kit::kGold);
                p.FillRoundedRect({9, 9, 110, 110}, 24, Color{0.22f, 0.3f, 0.5f});
            } else {
                p.FillRoundedRect({2, 2, 124, 124}, 30, Color{0.18f, 0.23f, 0.38f});
            }
            return p.ToTexture();
        };
    };
    engine::TextureLibrary::Register("squad.tile", tile(false));
    engine::TextureLibrary::Register("squad.tile.selected", tile(true));
}

// Starts with the unselected sprite. The round corners end 32 pixels in (margin 2 plus radius 30),
// so a border of 40 keeps them whole while only the middle stretches. A tile should stay at least
// 80 wide and high, or the borders meet.
engine::UIImage* Tile(GameObject* obj) {
    engine::UIImage* img = engine::AddImage(obj, "squad.tile");
    img->type = engine::ImageType::Sliced;
    img->border = {40, 40, 40, 40};
    return img;
}

template <class T>
engine::Ref<T> RefOf(T* t) {
    return engine::Ref<T>(t);
}

engine::Text* RightLabel(World& w, Transform* parent, const std::string& name, const std::string& logical,
                         float size, Vector2 anchor, Vector2 box, Vector2 pos, Color c = kit::kText) {
    engine::Text* t = kit::Label(w, parent, name, logical, size, anchor, box, pos, c);
    // With right alignment the right edge of the box is fixed and longer names grow to the left,
    // as Persian text needs.
    t->alignment = engine::TextAnchor::MiddleRight;
    return t;
}

// A coin picture with an amount to its left, on a dark pill.
engine::Text* CoinPill(World& w, Transform* parent, const std::string& name, const char* icon, Vector2 anchor,
                       Vector2 size, Vector2 pos, float textSize) {
    GameObject* pill = engine::CreateUIObject(w, name, parent, anchor, size, pos);
    kit::Sliced(pill, "ui.button", kDeep)->raycastTarget = false;
    // All measures follow from the size. For 190 by 58 the icon is 50 wide and sits 6 from the
    // right edge, from 134 to 184; the text box is 190 - 50 - 16 = 124 wide, from 4 to 128. The 16
    // is the two gaps of 6 and the 4 on the left.
    float iconSize = size.y - 8;
    kit::Picture(w, &pill->transform(), "Icon", icon, {1, 0.5f}, {iconSize, iconSize},
                 {-iconSize * 0.5f - 6, 0});
    // The amount's label is returned, not the pill, because the amount is what the caller has to
    // update.
    return kit::Label(w, &pill->transform(), name + "Text", "", textSize, {0, 0.5f},
                      {size.x - iconSize - 16, size.y}, {(size.x - iconSize - 16) * 0.5f + 4, 0}, kit::kGold);
}

// One entry of the footballer list; SquadUI fills the named children.
GameObject* BuildEntry(World& w) {
    // Built without a parent, since the entry is a template and is put into the list after its
    // creation. The width equals that of the list's content.
    GameObject* root =
        engine::CreateUIObject(w, kEntryTemplate, nullptr, {0.5f, 1}, {kEntryWidth, kEntryHeight});
    auto* entry = root->AddComponent<UI::ItemListButton>();
    entry->m_MainBody = Tile(root);
    // Plain first, selected second, the same order as m_PlayerSelectBacks of the squad places.
    entry->m_MainBodySprites = {"squad.tile", "squad.tile.selected"};
    auto ref = RefOf(entry);
    // The button sits on the root, so the whole entry can be pressed. The pills on it give up
    // their raycastTarget so that they do not take the press.
    engine::AddButton(root, [ref] {
        if (ref) ref->BtnClicked();
    });
    Transform* t = &root->transform();
    kit::Picture(w, t, "img-icon", "", {1, 0.5f}, {92, 92}, {-58, 0});
    entry->m_FarsiTitles = RightLabel(w, t, "text-title", "", 30, {1, 0.5f}, {210, 46}, {-238, 20});
    // Lock and check share one spot, so an entry can show only one of them clearly. Neither is
    // stored in a field: the child's name is how it is found, so renaming it breaks the filling of
    // the entry.
    kit::Picture(w, t, "img-lock", "ui.icon.lock", {1, 0.5f}, {40, 40}, {-96, -30});
    kit::Picture(w, t, "img-check", "ui.icon.check", {1, 0.5f}, {40, 40}, {-96, -30});
    // The coin and gem prices also share one spot, as alternatives. The pill spans 118 to 268 from
    // the right edge, just clear of the lock, which ends at 116.
    GameObject* coin = engine::CreateUIObject(w, "img-priceback-coin", t, {1, 0.5f}, {150, 40}, {-193, -24});
    kit::Sliced(coin, "ui.button", kDeep)->raycastTarget = false;
    kit::Picture(w, &coin->transform(), "Icon", "ui.icon.coin", {1, 0.5f}, {32, 32}, {-22, 0});
    kit::Label(w, &coin->transform(), "text-price-coin", "", 26, {0, 0.5f}, {100, 38}, {56, 0}, kit::kGold);
    GameObject* cash = engine::CreateUIObject(w, "img-priceback-cash", t, {1, 0.5f}, {150, 40}, {-193, -24});
    kit::Sliced(cash, "ui.button", kDeep)->raycastTarget = false;
    kit::Picture(w, &cash->transform(), "Icon", "ui.icon.gem", {1, 0.5f}, {32, 32}, {-22, 0});
    kit::Label(w, &cash->transform(), "text-price-gem", "", 26, {0, 0.5f}, {100, 38}, {56, 0}, kit::kGold);
    return root;
}

void BuildPlaces(World& w, Transform* parent, UI::SquadUI* squad) {
    // One caption for each place: kPlaces must not grow beyond these four without a new caption,
    // or the loop reads past the array.
    const char* const captions[] = {"دروازه‌بان", "بازیکن ۱", "بازیکن ۲", "بازیکن ۳"};
    auto ref = RefOf(squad);
    for (int i = 0; i < UI::SquadUI::kPlaces; ++i) {
        // Place 0 on the right: the row reads right to left.
        float x = 270 - 180.0f * i;
        // The centres are 270, 90, -90 and -270. Tiles 160 wide at steps of 180 leave gaps of 20,
        // and the row reaches 350 to each side, inside the 375 of the window's half.
        GameObject* b = engine::CreateUIObject(w, "BtnSelectTeamPlayer_" + std::to_string(i), parent,
                                               {0.5f, 1}, {160, 180}, {x, -195});
        squad->m_PlayerSelectButtons[i] = Tile(b);
        // The index is captured by value, so each button keeps its own place after the loop has
        // moved on.
        engine::AddButton(b, [ref, i] {
            if (ref) ref->BtnSelectTeamPlayer(i);
        });
        squad->m_TeamPlayerImages[i] =
            kit::Picture(w, &b->transform(), "Portrait", "", {0.5f, 1}, {120, 120}, {0, -70});
        engine::Text* caption =
            kit::Label(w, &b->transform(), "Caption", captions[i], 24, {0.5f, 0}, {150, 40}, {0, 28});
        // The maximum equals the nominal size, so the fitting can shrink a long caption but not
        // enlarge a short one.
        caption->bestFit = true;
        caption->maxSize = 24;
    }
}

// Name, technique, level, the three bars and the upgrade button of the selected place.
void BuildInfoPanel(World& w, Transform* parent, UI::SquadUI* squad) {
    // Spans 315 to 695 below the top of the window: 30 under the row of places, which ends at 285,
    // and above the Back and Next buttons, which begin at 747.
    GameObject* box = engine::CreateUIObject(w, "PlayerInfoPanel", parent, {0.5f, 1}, {700, 380}, {0, -505});
    kit::Sliced(box, "ui.panel", kDeep)->raycastTarget = false;
    auto* panel = box->AddComponent<UI::PlayerInfoPanel>();
    squad->m_PlayerInfoPanel = panel;
    Transform* t = &box->transform();
    panel->m_PlayerIcon = kit::Picture(w, t, "PlayerIcon", "", {1, 1}, {150, 150}, {-110, -100});
    panel->m_PlayerName = kit::Label(w, t, "PlayerName", "", 32, {1, 1}, {220, 48}, {-110, -205});
    panel->m_PlayerName->bestFit = true;
    panel->m_PlayerName->maxSize = 32;
    panel->m_PlayerTechnique =
        kit::Label(w, t, "PlayerTechnique", "", 26, {1, 1}, {220, 40}, {-110, -250}, kit::kGold);
    kit::Label(w, t, "LevelCaption", "سطح", 28, {1, 1}, {90, 44}, {-70, -300});
    // The number stands left of its caption with a gap of 10, so the pair reads right to left.
    panel->m_PlayerLevel =
        kit::Label(w, t, "PlayerLevel", "", 34, {1, 1}, {70, 44}, {-160, -300}, kit::kGold);

    const char* const powers[] = {"قدرت", "سرعت", "مهارت"};
    const Color fills[] = {kit::kOrange, kit::kGreen, kit::kBlue};
    // Three rows, as many as there are captions and colours. Their centres lie at -60, -135 and
    // -210, which leaves 15 between rows 60 high.
    for (int i = 0; i < 3; ++i) {
        float y = -60.0f - 75 * i;
        GameObject* row =
            engine::CreateUIObject(w, "PowerBar_" + std::to_string(i), t, {0, 1}, {470, 60}, {255, y});
        auto* bar = row->AddComponent<UI::PlayerPowersBar>();
        panel->m_PlayerPowerBars[i] = bar;
        RightLabel(w, &row->transform(), "Caption", powers[i], 28, {1, 0.5f}, {110, 50}, {-55, 0});
        // Within the row of 470 the count takes 6 to 70, this bar 75 to 355 and the caption 360 to
        // 470. Widening one part means moving the others.
        GameObject* back =
            engine::CreateUIObject(w, "Back", &row->transform(), {0, 0.5f}, {280, 26}, {215, 0});
        engine::AddImage(back, "", Color{0.2f, 0.24f, 0.36f})->raycastTarget = false;
        // Makes a layer that covers the whole back and is cut by its fill, so a fill amount of 0.5
        // ends at 140 of the 280 units. It captures by reference, which is fine because it is
        // called only within this pass of the loop.
        auto fillImage = [&](const char* name, Color c) {
            GameObject* obj = engine::CreateStretched(w, name, &back->transform());
            engine::UIImage* img = engine::AddImage(obj, "", c);
            img->type = engine::ImageType::Filled;
            img->fillMethod = engine::FillMethod::Horizontal;
            img->fillOrigin = engine::FillOrigin::Left;
            img->raycastTarget = false;
            return img;
        };
        Color next = fills[i];
        next.a = 0.35f;
        // Both layers cover the same area. The pale one is made first so that the solid bar lies
        // over it and only the part reaching beyond the solid bar shows as a paler stretch.
        bar->m_SecondBar = fillImage("SecondBar", next);
        bar->m_Bar = fillImage("Bar", fills[i]);
        bar->m_CountText = kit::Label(w, &row->transform(), "Count", "", 28, {0, 0.5f}, {64, 50}, {38, 0});
    }

    auto ref = RefOf(squad);
    // The panel's own upgrade button, hidden when the panel opens.
    GameObject* own = kit::TextButton(w, t, "PanelUpgradeButton", "ارتقا", kit::kGreen, {0, 0}, {200, 70},
                                      {120, 55}, [ref] {
                                          if (ref) ref->BtnUpgradeLevel();
                                      });
    // TextButton returns the object, while the panel needs the Button component on it.
    panel->m_UpgradeButton = own->GetComponent<engine::Button>();
    // The screen's upgrade button: "upgrade" and the price of the next level.
    GameObject* up = engine::CreateUIObject(w, "BtnUpgradeLevel", t, {0, 0}, {340, 84}, {195, 60});
    kit::Sliced(up, "ui.button", kit::kGreen);
    squad->m_UpgradeLevelButton = engine::AddButton(up, [ref] {
        if (ref) ref->BtnUpgradeLevel();
    });
    kit::Label(w, &up->transform(), "Caption", "ارتقا", 32, {1, 0.5f}, {130, 70}, {-75, 0});
    kit::Picture(w, &up->transform(), "Coin", "ui.icon.coin", {0, 0.5f}, {46, 46}, {145, 0});
    // The price is drawn on the squad's button but belongs to the info panel, which holds the
    // pointer. Removing or rebuilding this button must take that field into account.
    panel->m_LevelUpPrice =
        kit::Label(w, &up->transform(), "LevelUpPrice", "", 34, {0, 0.5f}, {90, 70}, {70, 0}, kit::kGold);
}

void BuildList(World& w, Transform* parent, UI::SquadUI* squad) {
    // The window is 410 wide and centred at (1170 - 410) / 2 = 380, so it spans 175 to 585. The
    // squad window ends at 165, which leaves a gap of 10.
    GameObject* win = kit::Window(w, parent, {kEntryWidth + 30, 860}, {(1170 - kEntryWidth - 30) * 0.5f, 0});
    win->name = "ListWindow";
    kit::Label(w, &win->transform(), "ListTitle", "بازیکنان", 36, {0.5f, 1}, {300, 60}, {0, -40}, kit::kGold);
    // The side margins of 15 leave exactly the entry width, 410 - 30 = 380. The margin of 80 keeps
    // the entries below the title, which ends 70 from the top.
    GameObject* view = engine::CreateStretched(w, "ListView", &win->transform(), 15, 15, 15, 80);
    engine::AddImage(view, "", Color{0, 0, 0, 0});  // catches drags between entries
    view->AddComponent<engine::RectMask2D>();
    GameObject* content =
        engine::CreateUIObject(w, "PlayerList", &view->transform(), {0.5f, 1}, {kEntryWidth, 0});
    // With the pivot at the top the list grows downwards and its first entry stays in place. With
    // a centred pivot it would grow both ways.
    engine::RectOf(content).pivot = {0.5f, 1};
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8;
    // The content starts with height 0 and takes its height from the entries: ten need 10 * 110 +
    // 9 * 8 = 1172 units, more than the 765 of the view, so the list scrolls.
    layout->fitToContent = true;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &engine::RectOf(content);
    // Scrolling and filling must use the same object: entries put under another parent would
    // neither be laid out nor move with the drag.
    squad->m_ItemsPanel = &engine::RectOf(content);
}

// The offer of a footballer the user does not own, over the whole screen.
void BuildPurchasePanel(World& w, Transform* parent, UI::SquadUI* squad) {
    // The parent is the canvas root, not the body, so the panel also covers the margins that a
    // wide screen leaves beside the body. The window hangs under the dim image and is shown and
    // hidden with it.
    GameObject* dim = engine::CreateStretched(w, "PurchasePlayerPanel", parent);
    squad->m_PurchasePlayerPanel =
        engine::AddImage(dim, "", Color{0, 0, 0, 0.55f});  // blocks the screen below
    GameObject* win = kit::Window(w, &dim->transform(), {600, 620}, {}, &kit::kGold);
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "خرید بازیکن", 40, {0.5f, 1}, {500, 64}, {0, -50}, kit::kGold);
    // Only the panel's image is stored in SquadUI. This picture and the texts below are reached by
    // their child names, which must therefore stay as they are.
    kit::Picture(w, t, "img-player", "", {0.5f, 1}, {190, 190}, {0, -190});
    kit::Label(w, t, "text-player-name", "", 38, {0.5f, 1}, {500, 56}, {0, -320});
    kit::Label(w, t, "text-player-technique", "", 30, {0.5f, 1}, {500, 46}, {0, -372}, kit::kGold);
    GameObject* price = engine::CreateUIObject(w, "PricePill", t, {0.5f, 1}, {220, 64}, {0, -440});
    kit::Sliced(price, "ui.button", kDeep)->raycastTarget = false;
    kit::Picture(w, &price->transform(), "img-price", "ui.icon.coin", {1, 0.5f}, {52, 52}, {-36, 0});
    kit::Label(w, &price->transform(), "text-player-price", "", 38, {0, 0.5f}, {140, 60}, {78, 0},
               kit::kGold);
    auto ref = RefOf(squad);
    // Two buttons 240 wide at 135 to either side of the middle leave 30 between them.
    kit::TextButton(w, t, "PurchaseSoccerPanelPlayer", "خرید", kit::kGreen, {0.5f, 0}, {240, 84}, {135, 70},
                    [ref] {
                        if (ref) ref->PurchaseSoccerPanelPlayer();
                    });
    kit::TextButton(w, t, "BtnClosePlayerPanel", "بستن", kit::kGrey, {0.5f, 0}, {240, 84}, {-135, 70}, [ref] {
        if (ref) ref->BtnClosePlayerPanel();
    });
}

// Wires SquadUI first, then builds the parts, each of which stores its widgets in the same
// component. The purchase panel comes last so that it lies over the body.
GameObject* BuildSquad(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "SquadUI");
    auto* squad = root->AddComponent<UI::SquadUI>();
    squad->m_Contents = &a.contents;
    squad->m_DataStorage = &a.storage;
    squad->m_GameplayData = &a.gameplay;
    squad->m_UIGraphicContents = &a.graphics;
    squad->m_UITextContentsContents = &a.texts;
    // The list gets its entries by template name, so that template must be registered before the
    // screen fills the list.
    squad->m_PlayerItemButton = kEntryTemplate;
    squad->m_PlayerSelectBacks = {"squad.tile", "squad.tile.selected"};
    // Both halves side by side, centred: they fit a 4:3 screen (1200 wide) and spread no further on wider
    // ones.
    GameObject* body = engine::CreateUIObject(w, "Body", &root->transform(), {0.5f, 0.5f}, {1170, 860});
    // Centred at -210 with a width of 750, it spans -585 to 165, flush with the body's left edge.
    GameObject* left = kit::Window(w, &body->transform(), {750, 860}, {-(1170 - 750) * 0.5f, 0});
    left->name = "SquadWindow";
    Transform* t = &left->transform();
    kit::Label(w, t, "Title", "ترکیب تیم", 44, {0.5f, 1}, {400, 70}, {0, -50}, kit::kGold);
    squad->m_CoinsText = CoinPill(w, t, "Coins", "ui.icon.coin", {0, 1}, {190, 58}, {125, -50}, 32);
    BuildPlaces(w, t, squad);
    BuildInfoPanel(w, t, squad);
    auto ref = RefOf(squad);
    kit::TextButton(w, t, "BtnNext", "بعدی", kit::kGreen, {0, 0}, {300, 86}, {175, 70}, [ref] {
        if (ref) ref->BtnNext();
    });
    kit::TextButton(w, t, "BtnBack", "بازگشت", kit::kGrey, {1, 0}, {260, 86}, {-155, 70}, [ref] {
        if (ref) ref->BtnBack();
    });
    BuildList(w, &body->transform(), squad);
    BuildPurchasePanel(w, &root->transform(), squad);
    return root;
}

}  // namespace

void RegisterSquadScreen(World& world, GameAssets& assets) {
    // The sprites come first because both templates use their names as soon as they are built.
    RegisterTileSprites();
    world.RegisterTemplate(kEntryTemplate, [](World& w) { return BuildEntry(w); });
    // The screen's template keeps this pointer, so the assets must live as long as the template is
    // in use. The entry's template needs no assets.
    GameAssets* a = &assets;
    world.RegisterTemplate("SquadUI", [a](World& w) { return BuildSquad(w, *a); });
}

}  // namespace toop::menu
