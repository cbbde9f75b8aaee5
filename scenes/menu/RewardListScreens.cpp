// "DailyRewardUI" (a row of day cards) and "AchievementsUI" (a scrolling list
// of rows), with the templates of one card and one row.
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "rewards/AchievementBtn.h"
#include "rewards/AchievementsUI.h"
#include "rewards/DailyRewardsBtn.h"
#include "rewards/DailyRewardsUI.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/menu/RewardScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

namespace toop::menu {

namespace {

// Shared by the day card and the achievement row, so a change here recolours both lists.
const Color kCard{0.18f, 0.23f, 0.38f, 1};

// Both screens call this before they make their window, which puts the dimming beneath it. The
// image keeps its raycast target, unlike the decorative ones below.
GameObject* Dim(World& w, GameObject* root) {
    GameObject* d = engine::CreateStretched(w, "Dim", &root->transform());
    engine::AddImage(d, "", {0, 0, 0, 0.55f});
    return d;
}

// Builds a card without a parent. Its children are not handed to DailyRewardsBtn as pointers;
// their names are the one link to them, so treat the names as fixed when changing the layout.
GameObject* BuildDayCard(World& w) {
    GameObject* card = engine::CreateUIObject(w, "DailyRewardBtn", nullptr, {0.5f, 0.5f}, {140, 300});
    kit::Sliced(card, "ui.panel", kCard);
    auto* btn = card->AddComponent<DailyRewardsBtn>();
    engine::Ref<DailyRewardsBtn> ref = btn;
    kit::Label(w, &card->transform(), "text-title", "", 28, {0.5f, 1}, {130, 44}, {0, -34});
    // The anchor sits at 0.6 of the card's height: 180 of 300 units from the bottom. The count
    // below it is shifted by -70 to 110, so its lower edge at 88 stays clear of the button, which
    // ends at 74.
    kit::Picture(w, &card->transform(), "img-rewardicon", "", {0.5f, 0.6f}, {90, 90});
    kit::Label(w, &card->transform(), "text-rewardcount", "", 30, {0.5f, 0.6f}, {130, 44}, {0, -70},
               kit::kGold);
    kit::Picture(w, &card->transform(), "img-star", "ui.icon.star", {1, 1}, {50, 50}, {-14, -14});
    // Made after the title, reward and star, so it dims them, and before the badge and button,
    // which stay bright. It lets presses through because it covers the whole card.
    GameObject* off = engine::CreateStretched(w, "img-icon-deactivate", &card->transform());
    kit::Sliced(off, "ui.panel", {0.05f, 0.06f, 0.1f, 0.6f})->raycastTarget = false;
    // A taken day says so, over the dimming that a day still to come has too.
    GameObject* taken =
        engine::CreateUIObject(w, "img-taken", &card->transform(), {0.5f, 0}, {124, 56}, {0, 44});
    kit::Sliced(taken, "ui.button", {0.1f, 0.42f, 0.24f, 1})->raycastTarget = false;
    kit::Picture(w, &taken->transform(), "img-check", "ui.icon.check", {1, 0.5f}, {30, 30}, {-20, 0});
    engine::Text* takenText =
        kit::Label(w, &taken->transform(), "text-taken", "گرفتی", 24, {0, 0.5f}, {78, 44}, {44, 0});
    // With wrapping off, a longer word shrinks from size 24 towards 14 instead of breaking into a
    // second line. The label covers 5 to 83 of the badge's 124 units, and the check mark starts at
    // 89.
    takenText->wrap = false;
    takenText->bestFit = true;
    takenText->minSize = 14;
    takenText->maxSize = 24;
    // The badge and the reward button below are both centred 44 units above the card's bottom
    // edge, so they would overlap if shown together. The badge therefore starts hidden.
    taken->SetActive(false);
    motion::Pulse(kit::TextButton(w, &card->transform(), "BtnGetReward", "دریافت", kit::kGreen, {0.5f, 0},
                                  {120, 60}, {0, 44}, [ref] {
                                      if (ref) ref->BtnClicked();
                                  }));
    return card;
}

GameObject* BuildDaily(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "DailyRewardUI");
    auto* screen = root->AddComponent<DailyRewardsUI>();
    // This must equal the name under which RegisterRewardListScreens registers the card template.
    screen->m_DRBtnPrefab = "DailyRewardBtn";
    screen->m_Contents = &a.contents;
    screen->m_DataStorage = &a.storage;
    screen->m_UIGraphicContents = &a.graphics;
    screen->m_UITextContentsContents = &a.texts;
    engine::Ref<DailyRewardsUI> ref = screen;
    Dim(w, root);
    GameObject* win = kit::Window(w, &root->transform(), {1140, 560});
    kit::Label(w, &win->transform(), "Title", "جایزهٔ روزانه", 54, {0.5f, 1}, {600, 80}, {0, -60}, kit::kGold);
    // Seven cards fit in the 1080 units: 7 x 140 plus 6 gaps of 10 make 1040. An eighth would need
    // 1190 and overrun the row.
    GameObject* row =
        engine::CreateUIObject(w, "Days", &win->transform(), {0.5f, 0.5f}, {1080, 300}, {0, -10});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->reverseArrangement = true;  // the first day on the right
    // The component gets the object that carries the layout group, so cards placed under it are
    // arranged by the group and need no positions of their own.
    screen->m_ContentPart = row;
    kit::TextButton(w, &win->transform(), "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {220, 72}, {0, 56},
                    [ref] {
                        if (ref) ref->BtnClose();
                    });
    return root;
}

// Text and progress are anchored to the right edge, the reward and button to the left. The title
// ends 540 units from the right, which is 400 from the left in a 940 row, and the star ends at
// 368, so the two halves stay apart.
GameObject* BuildAchievementRow(World& w) {
    GameObject* row = engine::CreateUIObject(w, "AchievementRow", nullptr, {0.5f, 0.5f}, {940, 120});
    kit::Sliced(row, "ui.panel", kCard);
    auto* btn = row->AddComponent<AchievementBtn>();
    engine::Ref<AchievementBtn> ref = btn;
    Transform* t = &row->transform();
    kit::Picture(w, t, "img-icon", "", {1, 0.5f}, {90, 90}, {-64, 0});
    kit::Label(w, t, "text-title", "", 34, {1, 0.5f}, {420, 46}, {-330, 24})->alignment =
        engine::TextAnchor::MiddleRight;
    kit::Label(w, t, "text-desc", "", 24, {1, 0.5f}, {420, 40}, {-330, -16})->alignment =
        engine::TextAnchor::MiddleRight;
    // The track spans 120 to 420 units from the right edge, so it starts level with the title and
    // description above it.
    GameObject* back = engine::CreateUIObject(w, "img-barback", t, {1, 0.5f}, {300, 16}, {-270, -44});
    kit::Sliced(back, "ui.button", {0.08f, 0.1f, 0.18f, 1})->raycastTarget = false;
    // The bar is a child stretched over the track, so it starts at full length and moves with the
    // track.
    GameObject* bar = engine::CreateStretched(w, "img-bar", &back->transform());
    kit::Sliced(bar, "ui.button", kit::kGreen)->raycastTarget = false;
    kit::Label(w, t, "text-count", "", 24, {1, 0.5f}, {120, 36}, {-500, -44});
    kit::Picture(w, t, "img-rewardicon", "", {0, 0.5f}, {64, 64}, {250, 14});
    kit::Label(w, t, "text-rewardcount", "", 28, {0, 0.5f}, {110, 40}, {250, -34}, kit::kGold);
    kit::Picture(w, t, "img-star", "ui.icon.star", {0, 0.5f}, {56, 56}, {340, 0});
    motion::Pulse(
        kit::TextButton(w, t, "BtnGetReward", "دریافت", kit::kGreen, {0, 0.5f}, {170, 70}, {110, 0}, [ref] {
            if (ref) ref->BtnClicked();
        }));
    return row;
}

// The scrolling list has three layers: the viewport clips and takes the drag, the content object
// inside it grows with its rows, and the ScrollRect moves the content.
GameObject* BuildAchievements(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "AchievementsUI");
    auto* screen = root->AddComponent<AchievementsUI>();
    screen->m_AchBtnPrefab = "AchievementRow";
    screen->m_Contents = &a.contents;
    screen->m_DataStorage = &a.storage;
    screen->m_UIGraphicContents = &a.graphics;
    screen->m_UITextContentsContents = &a.texts;
    engine::Ref<AchievementsUI> ref = screen;
    Dim(w, root);
    GameObject* win = kit::Window(w, &root->transform(), {1040, 840});
    kit::Label(w, &win->transform(), "Title", "دستاوردها", 54, {0.5f, 1}, {600, 80}, {0, -56}, kit::kGold);
    GameObject* view = engine::CreateStretched(w, "Viewport", &win->transform(), 30, 130, 30, 110);
    engine::AddImage(view, "", {0, 0, 0, 0.15f});
    view->AddComponent<engine::RectMask2D>();
    // The height starts at 0 and fitToContent sets it from the rows. Width 960 is a row of 940
    // plus 10 units of padding on each side.
    GameObject* content = engine::CreateUIObject(w, "Content", &view->transform(), {0.5f, 1}, {960, 0});
    // With the pivot on the top edge, the list grows downwards and its first row stays put. Five
    // rows need 5 x 120 + 4 x 10 + 20 = 660 units.
    engine::RectOf(content).pivot = {0.5f, 1};
    auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
    list->spacing = 10;
    list->padding = {10, 10, 10, 10};
    list->childAlignment = engine::TextAnchor::UpperCenter;
    list->fitToContent = true;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = &engine::RectOf(content);
    // Rows belong under the content, not the viewport, or the layout and the scrolling would miss
    // them.
    screen->m_ContentPart = content;
    kit::TextButton(w, &win->transform(), "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {220, 72}, {0, 62},
                    [ref] {
                        if (ref) ref->BtnClose();
                    });
    return root;
}

}  // namespace

// The card and row templates need no assets and capture nothing. The two screens keep a pointer to
// the assets, which must live as long as the templates can be built.
void RegisterRewardListScreens(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("DailyRewardBtn", [](World& w) { return BuildDayCard(w); });
    world.RegisterTemplate("DailyRewardUI", [a](World& w) { return BuildDaily(w, *a); });
    world.RegisterTemplate("AchievementRow", [](World& w) { return BuildAchievementRow(w); });
    world.RegisterTemplate("AchievementsUI", [a](World& w) { return BuildAchievements(w, *a); });
}

}  // namespace toop::menu
