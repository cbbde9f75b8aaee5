// "MainMenuUI": a night stadium behind the game's title, the two big ways to
// play (and the online daily cup) in the middle, a row of tiles for the squad,
// stadium, shop, achievements, ranking and training at the bottom, the coin
// panel and the rewards pop-out at the top right, and the exit, music and
// rating buttons at the top left. Persian reads from the right, so the first
// choice of every row sits on the right.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/MainMenuUI.h"
#include "scenes/ControlsScreen.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/menu/MainMenuArt.h"
#include "scenes/menu/MainMenuCoinPanel.h"
#include "scenes/menu/MenuScreenParts.h"
#include "screens/UISystem.h"
#include "uianim/UiAnim_Loop_ScaleA.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

using Handler = void (MainMenuUI::*)();

const Color kCardGreen{0.16f, 0.62f, 0.36f};
const Color kCardGold{0.93f, 0.6f, 0.12f};
const Color kCardBlue{0.2f, 0.45f, 0.85f};
const Color kTile{0.15f, 0.22f, 0.4f};
const Color kRoundDark{0.1f, 0.14f, 0.26f, 0.92f};

// The picture and caption of an IconButton. Its initialisers are positional, so the order of the
// fields matters throughout this file.
struct Look {
    const char* icon;
    float iconSize;
    // Offsets from the button's centre, with Y before X: the rewards button's {56, 0, 58} is a
    // size of 56, no vertical shift and 58 to the right.
    float iconY;
    float iconX;
    const char* caption;  // logical Persian, "" for none
    float captionSize;
    float captionY;
};

// A rounded button with a picture and a caption under it.
GameObject* IconButton(World& w, Transform* parent, const std::string& name, Color colour, Vector2 anchor,
                       Vector2 size, Vector2 pos, const Look& look, engine::Ref<MainMenuUI> menu,
                       Handler fn) {
    // The shared builder for the menu's cards, tiles and round buttons. The children are named
    // "Icon" and, where there is text, "Caption"; TopBar looks the icon up by that name.
    GameObject* b = engine::CreateUIObject(w, name, parent, anchor, size, pos);
    kit::Sliced(b, "ui.button", colour);
    // The handler is a pointer to a menu method, called through the Ref only if that still holds a
    // menu.
    engine::AddButton(b, [menu, fn] {
        if (menu) (menu.get()->*fn)();
    });
    kit::Picture(w, &b->transform(), "Icon", look.icon, {0.5f, 0.5f}, {look.iconSize, look.iconSize},
                 {look.iconX, look.iconY});
    // An empty caption makes no text object at all. The first character is read directly, so the
    // caption must be "" and not null.
    if (look.caption[0]) {
        engine::Text* t = kit::Label(w, &b->transform(), "Caption", look.caption, look.captionSize,
                                     {0.5f, 0.5f}, {size.x - 16, look.captionSize * 2}, {0, look.captionY});
        // The text may shrink to fit its box but not grow past the size asked for. On a tile 165
        // wide the box is 149 wide, and a long caption gets smaller instead of running over the
        // edge.
        t->bestFit = true;
        t->maxSize = look.captionSize;
    }
    return b;
}

GameObject* Badge(World& w, Transform* parent, const char* name, const std::string& sprite, float size,
                  Color c = Color::white()) {
    // The centre sits 22 in from the top right corner on both axes, so a badge of 54 sticks out 5
    // beyond the button's edges.
    GameObject* obj = engine::CreateUIObject(w, name, parent, {1, 1}, {size, size}, {-22, -22});
    engine::UIImage* img = engine::AddImage(obj, sprite, c);
    img->preserveAspect = true;
    // The badge overlaps the button, so it must let presses through.
    img->raycastTarget = false;
    return obj;
}

// The time left on a waiting offer: a bar between the tile's picture and its
// caption, the text on one line that shrinks to fit.
void TimeBar(World& w, Transform* tile, const std::string& barName, const std::string& textName) {
    GameObject* bar = engine::CreateUIObject(w, barName, tile, {0.5f, 0}, {162, 40}, {0, 82});
    kit::Sliced(bar, "ui.button", Color{0.05f, 0.07f, 0.14f, 0.95f})->raycastTarget = false;
    engine::Text* time =
        kit::Label(w, &bar->transform(), textName, "", 24, {0.5f, 0.5f}, {154, 36}, {}, kit::kGold);
    time->wrap = false;
    time->bestFit = true;
    time->minSize = 12;
    time->maxSize = 24;
    bar->SetActive(false);
}

// The random box and reward wheel buttons: a video offer, a waiting clock with
// the time left, or a count of stored turns in the top corner.
engine::Button* TurnButton(World& w, Transform* parent, const std::string& name, const char* icon,
                           const char* caption, Vector2 pos, engine::Ref<MainMenuUI> menu, Handler fn) {
    GameObject* b = IconButton(w, parent, name, kTile, {0.5f, 1}, {170, 190}, pos,
                               {icon, 104, 18, 0, caption, 28, -62}, menu, fn);
    Badge(w, &b->transform(), "img-video", "ui.icon.play", 54);
    Badge(w, &b->transform(), "img-time", "menu.icon.clock", 50)->SetActive(false);
    TimeBar(w, &b->transform(), "img-time-bar", "txt-time");
    GameObject* count = Badge(w, &b->transform(), "img-countback", "ui.circle", 54, kit::kRed);
    kit::Label(w, &count->transform(), "text-count", "0", 32, {0.5f, 0.5f}, {54, 54});
    count->SetActive(false);
    return b->GetComponent<engine::Button>();
}

// The free-coin button: a flash behind its picture while a video is free, a
// time bar between its picture and its caption while it waits, the time left
// on one line that shrinks to fit.
engine::Button* FreeCoinButton(World& w, Transform* parent, Vector2 pos, engine::Ref<MainMenuUI> menu) {
    GameObject* b = engine::CreateUIObject(w, "Btn_FreeCoin", parent, {0.5f, 1}, {170, 190}, pos);
    kit::Sliced(b, "ui.button", kTile);
    engine::AddButton(b, [menu] {
        if (menu) menu->Btn_FreeCoin();
    });
    kit::Picture(w, &b->transform(), "img-flash-freecoin", "menu.icon.flash", {0.5f, 0.5f}, {128, 128},
                 {0, 18});
    kit::Picture(w, &b->transform(), "img-freecoin-video", "menu.icon.freecoin", {0.5f, 0.5f}, {104, 104},
                 {0, 18});
    kit::Label(w, &b->transform(), "Caption", "سکه رایگان", 28, {0.5f, 0.5f}, {154, 42}, {0, -62});
    TimeBar(w, &b->transform(), "img-time-bar-freecoin", "txt-time-freecoin");
    return b->GetComponent<engine::Button>();
}

// The pop-out with the reward buttons (daily rewards, free coins, random box,
// reward wheel, read right to left), under its opening button.
engine::UIImage* RewardsPanel(World& w, Transform* parent, MainMenuUI* menu) {
    engine::Ref<MainMenuUI> ref(menu);
    // With its centre at (-440, -290) from the top right corner, the panel ends 30 from the right
    // edge and starts 130 below the top, 18 under the top bar.
    GameObject* panel = engine::CreateUIObject(w, "RewardsPanel", parent, {1, 1}, {820, 320}, {-440, -290});
    engine::UIImage* rim = kit::Sliced(panel, "ui.panel", kit::kGold);
    // The inner panel is inset by 5, which leaves the gold one visible as a rim. It must come
    // before the title and buttons: they are its siblings, and a later sibling is drawn on top.
    GameObject* inner = engine::CreateStretched(w, "Panel", &panel->transform(), 5, 5, 5, 5);
    kit::Sliced(inner, "ui.panel", kit::kPanel);
    Transform* t = &panel->transform();
    kit::Label(w, t, "Title", "جایزه‌های رایگان", 38, {0.5f, 1}, {420, 60}, {0, -46},
               kit::kGold);
    IconButton(w, t, "BtnExitRewardsPanel", kit::kRed, {0, 1}, {60, 60}, {46, -46},
               {"menu.icon.close", 34, 0, 0, "", 0, 0}, ref, &MainMenuUI::BtnExitRewardsPanel);
    // The four buttons are centred at x = 292, 97, -97 and -292, about 195 apart, so buttons 170
    // wide have some 25 between them.
    IconButton(w, t, "BtnDailyReward", kTile, {0.5f, 1}, {170, 190}, {292, -190},
               {"ui.icon.star", 104, 18, 0, "جایزه روزانه", 28, -62}, ref, &MainMenuUI::BtnDailyReward);
    // This field and the two after it must be set before the loops below are attached, since those
    // reach the buttons through the menu.
    menu->m_FreeCoinButton = FreeCoinButton(w, t, {97, -190}, ref);
    menu->m_RandomRewardButton = TurnButton(w, t, "Btn_RandomReward", "ui.icon.gift", "جعبه شانس",
                                            {-97, -190}, ref, &MainMenuUI::Btn_RandomReward);
    menu->m_RewardWheelButton = TurnButton(w, t, "Btn_RewardWheel", "ui.icon.wheel", "چرخ شانس", {-292, -190},
                                           ref, &MainMenuUI::Btn_RewardWheel);
    // Offers pulse; the free-coin one only while a video is free (the menu switches it).
    menu->m_FreeCoinLoop = motion::Pulse(&menu->m_FreeCoinButton->gameObject());
    motion::Pulse(&menu->m_RandomRewardButton->gameObject());
    motion::Pulse(&menu->m_RewardWheelButton->gameObject());
    // FreeCoinButton returns just the button, so its flash is found by name, and the glow is
    // skipped if the search comes back empty.
    if (engine::UIImage* flash =
            UISystem::FindImage(&menu->m_FreeCoinButton->gameObject(), "img-flash-freecoin"))
        motion::Glow(&flash->gameObject());
    // The rim's object is the root of the whole pop-out, so switching it off hides the title and
    // the buttons too.
    return rim;
}

void Title(World& w, Transform* t) {
    // Ball and word are centred as one group: the ball starts at x = -245 and the word's box ends
    // at 205.
    kit::Picture(w, t, "TitleBall", "ui.icon.ball", {0.5f, 1}, {120, 120}, {-185, -186});
    kit::Label(w, t, "Title", "توپ", 150, {0.5f, 1}, {300, 170}, {55, -172}, kit::kGold);
    kit::Label(w, t, "Subtitle", "فوتبال چهار نفره", 36, {0.5f, 1}, {500, 56}, {0, -304});
}

// Exit, music and rating at the top left; the rewards, the companion game and
// the coins at the top right.
void TopBar(World& w, Transform* t, GameAssets& a, MainMenuUI* menu) {
    engine::Ref<MainMenuUI> ref(menu);
    // The strip starts out stretched over the whole canvas. Raising anchorMin to the top edge and
    // setting the pivot there turns it into a band across the full width, 112 high, hanging from
    // the top.
    GameObject* strip = engine::CreateStretched(w, "TopBar", t);
    auto& rect = engine::RectOf(strip);
    rect.anchorMin = {0, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 112};
    rect.SetAnchoredPosition({0, 0});
    engine::AddImage(strip, "", Color{0.02f, 0.04f, 0.1f, 0.55f})->raycastTarget = false;
    const Look round = {"", 52, 0, 0, "", 0, 0};
    // Copies the common look and swaps in the icon. The buttons are 84 wide with centres 100
    // apart, leaving 16 between them, and y = -56 is the middle of the strip.
    auto roundButton = [&](const char* name, const char* icon, Color c, float x, Handler fn) {
        Look look = round;
        look.icon = icon;
        return IconButton(w, t, name, c, {0, 1}, {84, 84}, {x, -56}, look, ref, fn);
    };
    roundButton("BtnExit", "menu.icon.exit", kit::kRed, 72, &MainMenuUI::BtnExit);
    // Reads the first music icon, so m_Music must be filled before TopBar runs.
    GameObject* music =
        roundButton("BtnMusicMute", menu->m_Music[0].c_str(), kRoundDark, 172, &MainMenuUI::BtnMusicMute);
    // Keeps the image of the icon child, not the button's own background, so the picture can
    // change while the round shape stays.
    menu->m_MusicMuteImage = music->transform().Find("Icon")->gameObject().GetComponent<engine::UIImage>();
    GameObject* rate = roundButton("BtnComment", "ui.icon.star", kRoundDark, 272, &MainMenuUI::BtnComment);
    menu->m_CommentBtn = rate->GetComponent<engine::UIImage>();
    // Takes the fourth place in the row, 100 to the right of the rating button.
    ControlsButton(w, t, kRoundDark, {0, 1}, 84, {372, -56});

    // No tab is given, so the default of 1 applies. Measured from the right edge, the pill covers
    // 30 to 280, the rewards button 300 to 500 and the online button 515 to 735; widening one
    // means moving those to its left.
    AddCoinPanel(w, t, a, {1, 1}, {-155, -56});
    IconButton(w, t, "BtnShowRewardsPanel", kit::kOrange, {1, 1}, {200, 80}, {-400, -56},
               {"ui.icon.gift", 56, 0, 58, "", 0, 0}, ref, &MainMenuUI::BtnShowRewardsPanel);
    // The look above has no caption because IconButton centres its text, while here the text
    // stands to the left of the icon. It is added to the button found by its name.
    kit::Label(w, &t->Find("BtnShowRewardsPanel")->gameObject().transform(), "Caption", "جایزه‌ها",
               30, {0, 0.5f}, {120, 60}, {70, 0});
    IconButton(w, t, "Btn_Ad", kCardBlue, {1, 1}, {220, 80}, {-625, -56},
               {"menu.icon.online", 54, 0, 66, "", 0, 0}, ref, &MainMenuUI::Btn_Ad);
    kit::Label(w, &t->Find("Btn_Ad")->gameObject().transform(), "Caption", "بازی آنلاین", 28, {0, 0.5f},
               {140, 60}, {80, 0});
}

void PlayCards(World& w, Transform* t, MainMenuUI* menu) {
    engine::Ref<MainMenuUI> ref(menu);
    // Cards 340 wide with centres 370 apart leave 30 between them.
    const Vector2 size{340, 230};
    IconButton(w, t, "BtnFriendly", kCardGreen, {0.5f, 0.5f}, size, {370, -20},
               {"menu.icon.friendly", 130, 26, 0, "بازی دوستانه", 44, -74}, ref, &MainMenuUI::BtnFriendly);
    IconButton(w, t, "BtnOfflineCup", kCardGold, {0.5f, 0.5f}, size, {0, -20},
               {"menu.icon.cup", 130, 26, 0, "جام حذفی", 44, -74}, ref, &MainMenuUI::BtnOfflineCup);
    GameObject* daily =
        IconButton(w, t, "BtnDailyCup", kCardBlue, {0.5f, 0.5f}, size, {-370, -20},
                   {"menu.icon.dailycup", 130, 26, 0, "جام روزانه", 44, -74}, ref, &MainMenuUI::BtnDailyCup);
    GameObject* tag =
        engine::CreateUIObject(w, "OnlineTag", &daily->transform(), {0, 1}, {110, 44}, {62, -28});
    // The tag lies on the card, so it lets presses through to the card's own button.
    kit::Sliced(tag, "ui.button", kit::kRed)->raycastTarget = false;
    kit::Label(w, &tag->transform(), "Caption", "آنلاین", 26, {0.5f, 0.5f}, {100, 40});
}

void Tiles(World& w, Transform* t, MainMenuUI* menu) {
    engine::Ref<MainMenuUI> ref(menu);
    struct Tile {
        const char* name;
        const char* icon;
        const char* caption;
        Handler fn;
    };
    // Listed in reading order, so the first entry ends up at the far right.
    const Tile tiles[] = {
        {"BtnPlayerSquad", "menu.icon.squad", "بازیکنان", &MainMenuUI::BtnPlayerSquad},
        {"BtnStadium", "menu.icon.stadium", "ورزشگاه", &MainMenuUI::BtnStadium},
        {"BtnStore", "menu.icon.store", "فروشگاه", &MainMenuUI::BtnStore},
        {"BtnAchievements", "menu.icon.achievements", "دستاوردها", &MainMenuUI::BtnAchievements},
        {"Btn_LeaderBoard", "menu.icon.ranking", "رتبه‌بندی", &MainMenuUI::Btn_LeaderBoard},
        {"BtnTrain", "menu.icon.train", "تمرین", &MainMenuUI::BtnTrain},
    };
    const float width = 165, gap = 18;
    for (int i = 0; i < 6; ++i) {
        // The 2.5 is half of 6 - 1 and centres the row. With a step of 165 + 18 = 183 the tiles
        // sit at x = 457.5, 274.5, 91.5, -91.5, -274.5 and -457.5. A seventh tile needs both this
        // number and the loop bound changed.
        const float x = (2.5f - static_cast<float>(i)) * (width + gap);  // the first on the right
        IconButton(w, t, tiles[i].name, kTile, {0.5f, 0}, {width, 150}, {x, 125},
                   {tiles[i].icon, 80, 18, 0, tiles[i].caption, 30, -48}, ref, tiles[i].fn);
    }
}

}  // namespace

void RegisterMainMenu(World& world, GameAssets& assets) {
    // Puts the pictures in the texture library before a menu can be built that names them.
    RegisterMainMenuArt();
    // The template stores this pointer, and the menu it builds points into the same assets, so
    // they must outlive both.
    GameAssets* a = &assets;
    world.RegisterTemplate("MainMenuUI", [a](World& w) {
        GameObject* root = engine::CreateCanvasRoot(w, "MainMenuUI");
        auto* menu = root->AddComponent<MainMenuUI>();
        // Index 0 is the normal icon and index 1 the muted one. This has to be set before TopBar,
        // which builds the music button from index 0.
        menu->m_Music = {"menu.icon.music", "menu.icon.music-off"};
        menu->m_DataStorage = &a->storage;
        menu->m_GameplayData = &a->gameplay;
        menu->m_OfflineCup = &a->offlineCup;
        menu->m_UIGraphicContents = &a->graphics;
        menu->m_UITextContentsContents = &a->texts;
        menu->m_Platform = &a->platform;
        Transform* t = &root->transform();
        // Created first so that it lies behind the rest of the menu.
        engine::UIImage* backdrop =
            engine::AddImage(engine::CreateStretched(w, "Backdrop", t), "menu.backdrop");
        backdrop->raycastTarget = false;
        Title(w, t);
        PlayCards(w, t, menu);
        Tiles(w, t, menu);
        TopBar(w, t, *a, menu);
        // Built last, so the pop-out is drawn over the cards and the top bar when it is open.
        menu->m_RewardsPanel = RewardsPanel(w, t, menu);
        return root;
    });
}

}  // namespace toop::menu
