// "MatchOptionsMenuUI": the length and goal limit selectors, three item cards
// (ball, stadium, floor) with their arrows, lock, price and buy button, the
// power row, the coin balance and the draw arrows.
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/MatchOptionMenu.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MatchOptionsScreenParts.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using UI::MatchOptionMenu;

namespace toop::menu {

namespace {

const Color kCard{0.08f, 0.11f, 0.2f, 1};

using Menu = engine::Ref<MatchOptionMenu>;

// A value row read from the right: the caption, then the value between its
// arrows, each pointing where the value goes (larger values to the left).
engine::Text* Selector(World& w, Transform* parent, const char* caption, Vector2 pos, const char* next,
                       const char* prev, Menu menu, void (MatchOptionMenu::*up)(),
                       void (MatchOptionMenu::*down)()) {
    // The row takes its name from the next button, as in "BtnTimeNextRow". Across its width of
    // 364, counted from the left, next covers 8 to 64, the value 65 to 179, prev 180 to 236 and
    // the caption 238 to 358, so widening one part means moving its neighbours.
    GameObject* box = engine::CreateUIObject(w, std::string(next) + "Row", parent, {0.5f, 1}, {364, 92}, pos);
    kit::Sliced(box, "ui.panel", kCard)->raycastTarget = false;
    Transform* t = &box->transform();
    kit::Label(w, t, "Caption", caption, 28, {1, 0.5f}, {120, 80}, {-66, 0}, kit::kGold);
    // The member pointers let one builder serve time, difficulty and score. The Ref is tested
    // before the call, so a press does nothing once the menu is gone.
    kit::TextButton(w, t, prev, ">", kit::kBlue, {0, 0.5f}, {56, 72}, {208, 0}, [menu, down] {
        if (menu) (menu.get()->*down)();
    });
    engine::Text* value = kit::Label(w, t, "Value", "", 30, {0, 0.5f}, {114, 80}, {122, 0});
    kit::TextButton(w, t, next, "<", kit::kBlue, {0, 0.5f}, {56, 72}, {36, 0}, [menu, up] {
        if (menu) (menu.get()->*up)();
    });
    return value;
}

// The pieces of a card that the menu has to reach later. ItemCard fills it and BuildOptions copies
// the pointers into the menu's fields; the struct owns none of them.
struct CardParts {
    engine::UIImage* image;
    engine::Text* title;
    engine::UIImage* buy;
    engine::Text* price;
    GameObject* lock;
};

// One browsed item. `browse` names the arrows (BtnNext_<browse>), `buy` the buy button.
CardParts ItemCard(World& w, Transform* parent, const char* caption, float x, const std::string& browse,
                   const std::string& buy, Menu menu) {
    // Cards are 350 wide and BuildOptions puts their centres 370 apart, which leaves 20 between
    // them.
    GameObject* card = engine::CreateUIObject(w, "Card_" + browse, parent, {0.5f, 1}, {350, 372}, {x, -384});
    kit::Sliced(card, "ui.panel", kCard)->raycastTarget = false;
    Transform* t = &card->transform();
    CardParts parts{};
    kit::Label(w, t, "Caption", caption, 32, {0.5f, 1}, {300, 50}, {0, -36}, kit::kGold);
    // The holder keeps the icon and the lock together: the lock is placed from the holder's lower
    // right corner, so it follows the picture if that moves.
    GameObject* holder = engine::CreateUIObject(w, "Picture", t, {0.5f, 1}, {170, 170}, {0, -146});
    parts.image = kit::Picture(w, &holder->transform(), "Icon", "", {0.5f, 0.5f}, {170, 170});
    parts.lock = engine::CreateUIObject(w, "Lock", &holder->transform(), {1, 0}, {64, 64}, {-14, 34});
    engine::AddImage(parts.lock, "ui.icon.lock")->raycastTarget = false;
    // `browse` refers to a temporary string made from the caller's literal. Capturing it by copy
    // gives the handler its own string, still valid when the arrow is pressed long after this
    // function has returned.
    kit::TextButton(w, t, "BtnPrev_" + browse, "<", kit::kBlue, {0, 1}, {58, 104}, {38, -146},
                    [menu, browse] {
                        if (menu) menu->BtnPrev(browse);
                    });
    kit::TextButton(w, t, "BtnNext_" + browse, ">", kit::kBlue, {1, 1}, {58, 104}, {-38, -146},
                    [menu, browse] {
                        if (menu) menu->BtnNext(browse);
                    });
    parts.title = kit::Label(w, t, "Title", "", 34, {0.5f, 1}, {320, 50}, {0, -256});
    // The buy button carries the price: "buy" on the right, the coin and the price on the left.
    GameObject* b = engine::CreateUIObject(w, "BtnPurchase_" + buy, t, {0.5f, 0}, {260, 70}, {0, 48});
    // The menu receives the button's background image here, not its Button component; it ends up
    // in fields such as m_BtnBallActivation.
    parts.buy = kit::Sliced(b, "ui.button", kit::kOrange);
    engine::AddButton(b, [menu, buy] {
        if (menu) menu->BtnPurchase(buy);
    });
    kit::Label(w, &b->transform(), "Label", "خرید", 32, {1, 0.5f}, {100, 60}, {-62, 0});
    kit::Picture(w, &b->transform(), "CoinIcon", "ui.icon.coin", {0, 0.5f}, {44, 44}, {34, 0});
    parts.price = kit::Label(w, &b->transform(), "Price", "", 32, {0, 0.5f}, {100, 60}, {108, 0}, kit::kGold);
    return parts;
}

// Builds the whole screen and wires it to one MatchOptionMenu on the root. The menu is given plain
// pointers into `a`, so the assets must stay alive as long as the screen does.
GameObject* BuildOptions(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "MatchOptionsMenuUI");
    auto* m = root->AddComponent<MatchOptionMenu>();
    m->m_Contents = &a.contents;
    m->m_DataStorage = &a.storage;
    m->m_GameplayData = &a.gameplay;
    m->m_UIGraphicContents = &a.graphics;
    m->m_UITextContentsContents = &a.texts;
    Menu menu(m);
    // Rows are placed by hand from the top of the 870-high window: the selectors cover 94 to 186,
    // the cards 198 to 570 and the powers 580 to 704, while the bottom buttons cover 765 to 851. A
    // taller row means moving those below it.
    GameObject* win = kit::Window(w, &root->transform(), {1160, 870});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "تنظیمات بازی", 50, {0.5f, 1}, {560, 70}, {0, -52}, kit::kGold);

    // The balance, top left.
    GameObject* pill = engine::CreateUIObject(w, "CoinPanel", t, {0, 1}, {230, 64}, {150, -52});
    kit::Sliced(pill, "ui.button", Color{0.07f, 0.1f, 0.18f})->raycastTarget = false;
    kit::Picture(w, &pill->transform(), "CoinIcon", "ui.icon.coin", {1, 0.5f}, {48, 48}, {-36, 0});
    m->m_CoinText =
        kit::Label(w, &pill->transform(), "CoinText", "0", 34, {0, 0.5f}, {150, 56}, {85, 0}, kit::kGold);
    // The draw arrows and the power row further down carry components of their own, so nothing
    // comes back from their builders to store in `m`.
    BuildDrawArrows(w, t, {1, 1}, {-120, -52});

    // The first selector on the right, as Persian reads.
    m->m_TimeNum = Selector(w, t, "زمان بازی", {374, -140}, "BtnTimeNext", "BtnTimePrev", menu,
                            &MatchOptionMenu::BtnTimeNext, &MatchOptionMenu::BtnTimePrev);
    m->m_DifficultyNum = Selector(w, t, "سختی", {0, -140}, "BtnDifficultyNext", "BtnDifficultyPrev", menu,
                                  &MatchOptionMenu::BtnDifficultyNext, &MatchOptionMenu::BtnDifficultyPrev);
    m->m_ScoreNum = Selector(w, t, "حد گل", {-374, -140}, "BtnScoreNext", "BtnScorePrev", menu,
                             &MatchOptionMenu::BtnScoreNext, &MatchOptionMenu::BtnScorePrev);

    CardParts ball = ItemCard(w, t, "توپ", 370, "ball", "ball", menu);
    // The stadium card uses two keys: its arrows pass "court" to BtnPrev and BtnNext, but its buy
    // button passes "field" to BtnPurchase. The object names follow, giving "BtnNext_court" beside
    // "BtnPurchase_field".
    CardParts court = ItemCard(w, t, "ورزشگاه", 0, "court", "field", menu);
    CardParts floor = ItemCard(w, t, "کف زمین", -370, "floor", "floor", menu);
    // Each card hands over the same five parts, so a further card would need its own set of five
    // menu fields.
    m->m_BallImage = ball.image;
    m->m_BallTxt = ball.title;
    m->m_BtnBallActivation = ball.buy;
    m->m_BallPrice = ball.price;
    m->m_BallLock = ball.lock;
    m->m_CourtImage = court.image;
    m->m_CourtTxt = court.title;
    m->m_BtnCourtActivation = court.buy;
    m->m_CourtPrice = court.price;
    m->m_CourtLock = court.lock;
    m->m_FloorImage = floor.image;
    m->m_FloorTxt = floor.title;
    m->m_BtnFloorActivation = floor.buy;
    m->m_FloorPrice = floor.price;
    m->m_FloorLock = floor.lock;

    BuildPowerPanel(w, t, {0, -642}, a);

    // This calls BtnNext with no argument to leave the options, unlike the card arrows, which pass
    // the kind of item to browse.
    kit::TextButton(w, t, "BtnNext", "شروع بازی", kit::kGreen, {0.5f, 0}, {320, 86}, {-190, 62}, [menu] {
        if (menu) menu->BtnNext();
    });
    kit::TextButton(w, t, "BtnBack", "بازگشت", kit::kGrey, {0.5f, 0}, {320, 86}, {190, 62}, [menu] {
        if (menu) menu->BtnBack();
    });
    return root;
}

}  // namespace

// The lambda stores only a pointer to `assets`, so that object must outlive every use of the
// template.
void RegisterMatchOptionsScreen(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("MatchOptionsMenuUI", [a](World& w) { return BuildOptions(w, *a); });
}

}  // namespace toop::menu
