// "CoinShopUI": four tabs (coin packs, free coins, gems, powers). Paid packs
// need the phone stores, which this build does not reach: they say so. The
// powers are sold for gems.
#include "data/Contents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/UITabControl.h"
#include "rewards/CoinShopUI.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/menu/MatchOptionsScreenParts.h"
#include "scenes/menu/RewardScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace toop::menu {

namespace {

const Color kCard{0.18f, 0.23f, 0.38f, 1};
// Seven cards of this width, six gaps of 20 and the row's padding of 10 at each end come to 1960,
// well over the 1120 of the window, which is why the packs page scrolls.
constexpr float kPackWidth = 260;

// A shop card: picture, caption, and a button under it.
GameObject* Card(World& w, Transform* parent, const std::string& name, const std::string& sprite,
                 const std::string& caption, const std::string& buttonName, const std::string& buttonText,
                 Color buttonColour, std::function<void()> onPress) {
    // The child names matter as well as the looks: BuildShop later finds "Picture", "Caption" and
    // the button by name to resize, animate and wire the free-coin card, so a renamed child has to
    // be renamed there too.
    GameObject* card = engine::CreateUIObject(w, name, parent, {0.5f, 0.5f}, {kPackWidth, 400});
    kit::Sliced(card, "ui.panel", kCard);
    kit::Picture(w, &card->transform(), "Picture", sprite, {0.5f, 1}, {150, 150}, {0, -110});
    kit::Label(w, &card->transform(), "Caption", caption, 32, {0.5f, 0.5f}, {240, 90}, {0, -30});
    kit::TextButton(w, &card->transform(), buttonName, buttonText, buttonColour, {0.5f, 0}, {210, 76},
                    {0, 60}, std::move(onPress));
    return card;
}

// The faint image does more than tint the page: BuildShop collects each page's UIImage into the
// tab control's m_Tabs, so a page must carry one.
GameObject* Page(World& w, Transform* parent, const std::string& name) {
    GameObject* page = engine::CreateStretched(w, name, parent, 30, 120, 30, 190);
    engine::AddImage(page, "", {0, 0, 0, 0.12f});
    return page;
}

// Fills the page and hands the scrolling row and its two arrows to the shop. The bare `shop`
// pointer is used only while building; the button callbacks keep `ref` and test it at each press,
// since they run later.
void CoinPacksPage(World& w, Transform* page, CoinShopUI* shop, engine::Ref<CoinShopUI> ref,
                   UITabControl* tabs) {
    GameObject* view = engine::CreateStretched(w, "Viewport", page, 70, 10, 70, 10);
    view->AddComponent<engine::RectMask2D>();
    // The height of 420 is a 400 high card plus 10 of padding above and below. The width starts at
    // 0 and is left to the layout group's fitToContent.
    GameObject* content = engine::CreateUIObject(w, "Packs", &view->transform(), {1, 0.5f}, {0, 420});
    // With anchor and pivot both on the right edge, the row grows to the left as cards are added
    // and its first card stays at the right end of the view.
    engine::RectOf(content).pivot = {1, 0.5f};
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->padding = {10, 10, 10, 10};
    row->childAlignment = engine::TextAnchor::MiddleRight;
    row->reverseArrangement = true;  // the first pack on the right
    row->fitToContent = true;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &engine::RectOf(content);
    scroll->horizontal = true;
    scroll->vertical = false;
    engine::Ref<UITabControl> tabRef = tabs;
    // Added first, so it lies furthest right. It sells nothing itself but switches to tab 1, the
    // free-coins page in the order BuildShop fills m_Tabs.
    Card(w, &content->transform(), "FreeCoins", "ui.icon.play", "سکهٔ رایگان", "BtnFreeCoinsTab",
         "تماشای ویدئو", kit::kGreen, [tabRef] {
             if (tabRef) tabRef->SelectTab(1);
         });
    // These amounts are only captions. A press passes the pack's number, not its amount: 600 is i
    // = 2, so its button is BtnCoinPack_3 and calls BtnCoinPack(3). Number 0 belongs to the free
    // video offer, hence the i + 1.
    const int packs[] = {100, 250, 600, 1500, 4000, 10000};
    for (int i = 0; i < 6; ++i) {
        GameObject* card =
            Card(w, &content->transform(), "Pack_" + std::to_string(i + 1),
                 i < 3 ? "icon-coin" : "icon-coin-pile", std::to_string(packs[i]) + " سکه",
                 "BtnCoinPack_" + std::to_string(i + 1), "به‌زودی", kit::kGrey, [ref, i] {
                     if (ref) ref->BtnCoinPack(i + 1);
                 });
        (void)card;
    }
    // Arrows: the packs run on to the left; the view starts at the right end.
    shop->m_ScrollContent = &engine::RectOf(content);
    // Both arrows hang on the page rather than on the scrolling row, so they stay put while the
    // packs move. Index 0 is the right-hand arrow, index 1 the left-hand one.
    shop->m_ScrollArrows[0] =
        kit::Picture(w, page, "ArrowBack", "ui.icon.play", {1, 0.5f}, {56, 56}, {-34, 0});
    shop->m_ScrollArrows[1] =
        kit::Picture(w, page, "ArrowMore", "ui.icon.play", {0, 0.5f}, {56, 56}, {34, 0});
    // Both arrows share one sprite; half a turn about z makes this one point the opposite way.
    shop->m_ScrollArrows[1]->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
}

// The five powers, each sold for gems: a card with its stock and its price.
void PowersPage(World& w, Transform* page, CoinShopUI* shop, engine::Ref<CoinShopUI> ref, GameAssets& a) {
    kit::Picture(w, page, "GemIcon", "icon-gem", {1, 1}, {50, 50}, {-50, -36});
    shop->m_GemBalance =
        kit::Label(w, page, "GemBalance", "0", 34, {1, 1}, {100, 50}, {-130, -36}, {0.55f, 0.85f, 1, 1});
    kit::Label(w, page, "PowerNote", "هر قدرت را با الماس بخر و پیش از بازی انتخاب کن", 26, {0.5f, 1},
               {700, 44}, {40, -36});
    for (int i = 0; i < 5; ++i) {
        // Gives 408, 204, 0, -204 and -408: centred on the page, with 14 between cards 190 wide.
        const float x = 408 - 204.0f * i;  // the first power on the right
        GameObject* card =
            engine::CreateUIObject(w, "Power_" + std::to_string(i), page, {0.5f, 0.5f}, {190, 330}, {x, -30});
        kit::Sliced(card, "ui.panel", kCard);
        Transform* c = &card->transform();
        GameObject* badge = engine::CreateUIObject(w, "Badge", c, {0.5f, 1}, {120, 120}, {0, -80});
        engine::AddImage(badge, "ui.circle", PowerColour(i))->raycastTarget = false;
        kit::Picture(w, &badge->transform(), "Icon", "ui.icon.star", {0.5f, 0.5f}, {70, 70});
        kit::Label(w, c, "Title", PowerTitle(i), 28, {0.5f, 0.5f}, {180, 44}, {0, -10});
        // Pushed in loop order, so a label's index in m_PowerStocks is the power's number. The
        // text stays empty here.
        shop->m_PowerStocks.push_back(
            kit::Label(w, c, "Stock", "", 24, {0.5f, 0.5f}, {180, 36}, {0, -52}, kit::kGrey));
        // The price list may be shorter than the five powers; a power past its end shows 0 instead
        // of reading out of range.
        const int price =
            i < static_cast<int>(a.contents.m_PowerPricesInGem.size()) ? a.contents.m_PowerPricesInGem[i] : 0;
        GameObject* buy = kit::TextButton(w, c, "BtnBuyPower_" + std::to_string(i), "", kit::kGreen,
                                          {0.5f, 0}, {160, 70}, {0, 52}, [ref, i] {
                                              if (ref) ref->BtnBuyPower(i);
                                          });
        kit::Picture(w, &buy->transform(), "Gem", "icon-gem", {1, 0.5f}, {40, 40}, {-30, 0});
        // The button was made with an empty caption; the price goes into the child named "Label",
        // which is then moved 14 to the left to make room for the gem at the right edge.
        engine::Text* label = buy->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
        label->text = std::to_string(price);
        engine::RectOf(&label->gameObject()).SetAnchoredPosition({-14, 0});
    }
}

GameObject* BuildShop(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "CoinShopUI");
    auto* shop = root->AddComponent<CoinShopUI>();
    // The shop gets pointers into GameAssets, not copies, so the assets must outlive the screen.
    shop->m_DataStorage = &a.storage;
    shop->m_UIGraphicContents = &a.graphics;
    shop->m_UITextContentsContents = &a.texts;
    shop->m_Contents = &a.contents;
    engine::Ref<CoinShopUI> ref = shop;
    engine::AddImage(engine::CreateStretched(w, "Dim", &root->transform()), "", {0, 0, 0, 0.55f});
    GameObject* win = kit::Window(w, &root->transform(), {1120, 800});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "فروشگاه", 56, {0.5f, 1}, {500, 80}, {0, -56}, kit::kGold);
    auto* tabs = win->AddComponent<UITabControl>();
    const char* names[] = {"سکه", "رایگان", "الماس", "قدرت‌ها"};
    // Centres fall at 360, 120, -120 and -360, leaving 20 between buttons 220 wide. Each callback
    // captures its own copy of i.
    for (int i = 0; i < 4; ++i) {
        engine::Ref<UITabControl> tabRef = tabs;
        // Tabs read right to left.
        GameObject* b = kit::TextButton(w, t, "BtnTab_" + std::to_string(i), names[i], kit::kBlue, {0.5f, 1},
                                        {220, 70}, {360.0f - 240.0f * i, -140}, [tabRef, i] {
                                            if (tabRef) tabRef->SelectTab(i);
                                        });
        tabs->m_TabButtons.push_back(b->GetComponent<engine::Button>());
        // The selected tab turns white: its caption must read on white and on grey.
        b->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->color = kit::kPanel;
    }
    GameObject* coins = Page(w, t, "TabCoins");
    GameObject* free = Page(w, t, "TabFree");
    GameObject* gems = Page(w, t, "TabGems");
    GameObject* powers = Page(w, t, "TabPowers");
    // This order must match the captions in `names`, because button i selects tab i: 0 coins, 1
    // free, 2 gems, 3 powers.
    for (GameObject* p : {coins, free, gems, powers})
        tabs->m_Tabs.push_back(p->GetComponent<engine::UIImage>());
    CoinPacksPage(w, &coins->transform(), shop, ref, tabs);

    // Reuses the pack card with pack number 0. Its button has no caption yet; the label is handed
    // to the shop below as m_FreeCoinTxt.
    GameObject* offer = Card(w, &free->transform(), "FreeCoinOffer", "icon-coin-pile", "50 سکه برای هر ویدئو",
                             "BtnCoinPack_0", "", kit::kGreen, [ref] {
                                 if (ref) ref->BtnCoinPack(0);
                             });
    // Card's sizes suit a narrow pack, so the card and its caption are both widened for the longer
    // text.
    engine::RectOf(offer).sizeDelta = {460, 400};
    engine::RectOf(&offer->transform().Find("Caption")->gameObject()).sizeDelta = {430, 90};
    engine::Transform* btn = offer->transform().Find("BtnCoinPack_0");
    shop->m_FreeCoinBtn = btn->gameObject().GetComponent<engine::Button>();
    shop->m_FreeCoinTxt = btn->Find("Label")->gameObject().GetComponent<engine::Text>();
    motion::Pulse(&btn->gameObject());
    motion::Wobble(&offer->transform().Find("Picture")->gameObject());
    kit::Label(w, &free->transform(), "FreeNote", "هر دوره چهار ویدئو؛ بعد از آن تا پایان زمان صبر کن", 26,
               {0.5f, 0}, {900, 44}, {0, 30});

    kit::Picture(w, &gems->transform(), "GemPicture", "icon-gem", {0.5f, 0.6f}, {170, 170});
    kit::Label(w, &gems->transform(), "GemNote", "بسته‌های الماس به‌زودی", 36,
               {0.5f, 0.35f}, {800, 60});

    PowersPage(w, &powers->transform(), shop, ref, a);

    // Only records the starting tab; nothing in this function hides the other three pages.
    tabs->m_CurrentTab = 0;
    kit::TextButton(w, t, "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {220, 72}, {0, 56}, [ref] {
        if (ref) ref->BtnClose();
    });
    return root;
}

}  // namespace

// The lambda runs after this function has returned, so it keeps a pointer to the assets, which
// must live as long as the template can be used.
void RegisterCoinShopScreen(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("CoinShopUI", [a](World& w) { return BuildShop(w, *a); });
}

}  // namespace toop::menu
