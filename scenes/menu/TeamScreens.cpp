// "TeamMenuUI" (both sides of a friendly) and "CupPlayerTeamUI" (the user's
// side for a new cup): club browsers of the same make, "TeamPanel_0" and
// "TeamPanel_1", each with "BtnLeft" and "BtnRight" beside the logo.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "frontend/CupPlayerTeamMenu.h"
#include "frontend/TeamSelectMenu.h"
#include "frontend/TeamSelectPanel.h"
#include "scenes/ScreenKit.h"
#include "scenes/menu/MenuScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using UI::TeamSelectPanel;

namespace toop::menu {

namespace {

const Color kCard{0.08f, 0.11f, 0.2f, 1};
// Side of the square shared by the holder, the logo and the lock overlay, so that the three
// coincide.
constexpr float kLogo = 230;

// Wraps a component pointer in a Ref, which the button callbacks test before each call instead of
// holding a raw pointer.
template <class T>
engine::Ref<T> RefOf(T* t) {
    return engine::Ref<T>(t);
}

// A browser: a dark card with a caption, the logo between two arrows, the
// club's title and its position in the list.
TeamSelectPanel* TeamPanel(World& w, Transform* parent, int index, const char* caption, Vector2 pos,
                           GameAssets& a, bool lockMark) {
    // The index goes only into the object's name, so two panels on one screen need different ones
    // to stay distinguishable.
    GameObject* card = engine::CreateUIObject(w, "TeamPanel_" + std::to_string(index), parent, {0.5f, 0.5f},
                                              {450, 500}, pos);
    kit::Sliced(card, "ui.panel", kCard)->raycastTarget = false;
    auto* panel = card->AddComponent<TeamSelectPanel>();
    // The panel keeps a pointer into the assets, so they must outlive it.
    panel->m_Contents = &a.contents;
    Transform* t = &card->transform();
    kit::Label(w, t, "Caption", caption, 36, {0.5f, 1}, {400, 60}, {0, -46}, kit::kGold);
    // The logo rests at (0, 0) of its holder: the slide runs in the holder's plane.
    GameObject* holder = engine::CreateUIObject(w, "LogoHolder", t, {0.5f, 0.5f}, {kLogo, kLogo}, {0, 40});
    panel->TeamIcon = kit::Picture(w, &holder->transform(), "TeamIcon", "", {0.5f, 0.5f}, {kLogo, kLogo});
    // The mark is a sibling of TeamIcon under the holder, not its child, so moving the icon's own
    // transform leaves the mark in place. Its disc, padlock and text hang under one object, which
    // gives the panel a single handle for the whole overlay.
    if (lockMark) {
        GameObject* mark =
            engine::CreateUIObject(w, "LockMark", &holder->transform(), {0.5f, 0.5f}, {kLogo, kLogo});
        GameObject* dim = engine::CreateUIObject(w, "Dim", &mark->transform(), {0.5f, 0.5f}, {kLogo, kLogo});
        // At alpha 0.55 the logo still shows through the disc.
        engine::AddImage(dim, "ui.circle", Color{0.02f, 0.03f, 0.08f, 0.55f})->raycastTarget = false;
        kit::Picture(w, &mark->transform(), "Lock", "ui.icon.lock", {0.5f, 0.5f}, {110, 110}, {0, 10});
        kit::Label(w, &mark->transform(), "LockText", "قفل", 30, {0.5f, 0.5f}, {200, 44}, {0, -72});
        panel->m_LockMark = mark;
    }
    panel->Title = kit::Label(w, t, "Title", "", 44, {0.5f, 0}, {420, 64}, {0, 96});
    panel->TeamCountText =
        kit::Label(w, t, "TeamCountText", "", 28, {0.5f, 0}, {200, 40}, {0, 44}, kit::kGrey);
    auto ref = RefOf(panel);
    // The y offset of 40 is the holder's own, which puts both arrows level with the logo. The x
    // offsets mirror each other: 56 in from the left edge here, -56 from the right edge below.
    kit::TextButton(w, t, "BtnLeft", "<", kit::kBlue, {0, 0.5f}, {76, 120}, {56, 40}, [ref] {
        if (ref) ref->BtnLeft();
    });
    kit::TextButton(w, t, "BtnRight", ">", kit::kBlue, {1, 0.5f}, {76, 120}, {-56, 40}, [ref] {
        if (ref) ref->BtnRight();
    });
    return panel;
}

// Next on the left and Back on the right, as Persian reads forward.
void BottomButtons(World& w, Transform* win, const char* next, std::function<void()> onNext,
                   std::function<void()> onBack, GameObject** nextOut = nullptr) {
    GameObject* b = kit::TextButton(w, win, "BtnNext", next, kit::kGreen, {0.5f, 0}, {300, 86}, {-180, 60},
                                    std::move(onNext));
    // Only a caller that needs the Next button afterwards passes nextOut; the default null skips
    // this.
    if (nextOut) *nextOut = b;
    // Two buttons 300 wide at -180 and 180 leave a gap of 360 - 300 = 60 and span 660 in all,
    // which still fits the 760 of the cup window.
    kit::TextButton(w, win, "BtnBack", "بازگشت", kit::kGrey, {0.5f, 0}, {300, 86}, {180, 60},
                    std::move(onBack));
}

GameObject* BuildTeamMenu(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "TeamMenuUI");
    auto* menu = root->AddComponent<TeamSelectMenu>();
    menu->m_GameplayData = &a.gameplay;
    menu->m_DataStorage = &a.storage;
    menu->m_Contents = &a.contents;
    GameObject* win = kit::Window(w, &root->transform(), {1120, 800});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "انتخاب تیم‌ها", 54, {0.5f, 1}, {800, 80}, {0, -62}, kit::kGold);
    // Side 1 on the left, as the scoreboard of the match shows it.
    menu->m_TeamPanels[0] = TeamPanel(w, t, 0, "تیم شما", {-262, 10}, a, false);
    menu->m_TeamPanels[1] = TeamPanel(w, t, 1, "حریف", {262, 10}, a, false);
    kit::Label(w, t, "Versus", "VS", 44, {0.5f, 0.5f}, {74, 60}, {0, 50}, kit::kGold);
    auto ref = RefOf(menu);
    // Two people on one machine: a desktop's keyboard and pads, never a phone's screen.
    if (!a.platform.isAndroid()) {
        GameObject* two = kit::TextButton(w, t, "BtnTwoPlayers", "دو نفره: خاموش", kit::kBlue, {0, 1},
                                          {260, 64}, {170, -62}, [ref] {
                                              if (ref) ref->BtnTwoPlayers();
                                          });
        menu->m_TwoPlayersText = two->GetComponentInChildren<engine::Text>();
    }
    BottomButtons(
        w, t, "ادامه",
        [ref] {
            if (ref) ref->BtnNext();
        },
        [ref] {
            if (ref) ref->BtnBack();
        });
    return root;
}

GameObject* BuildCupTeamMenu(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "CupPlayerTeamUI");
    auto* menu = root->AddComponent<CupPlayerTeamMenu>();
    menu->m_OfflineCup = &a.offlineCup;
    menu->m_DataStorage = &a.storage;
    menu->m_Contents = &a.contents;
    GameObject* win = kit::Window(w, &root->transform(), {760, 820});
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "جام حذفی", 54, {0.5f, 1}, {640, 76}, {0, -56}, kit::kGold);
    kit::Label(w, t, "Subtitle", "با کدام تیم بازی می‌کنی؟", 32, {0.5f, 1}, {640, 50},
               {0, -116});
    menu->m_TeamPanel = TeamPanel(w, t, 0, "تیم تو", {0, -10}, a, true);
    auto ref = RefOf(menu);
    GameObject* next = nullptr;
    BottomButtons(
        w, t, "شروع جام",
        [ref] {
            if (ref) ref->BtnNext();
        },
        [ref] {
            if (ref) ref->BtnBack();
        },
        &next);
    menu->m_NextButton = next->GetComponent<engine::Button>();
    // Between the logo and the club's title: shown on a locked club only.
    menu->m_UnlockText = kit::Label(w, &t->Find("TeamPanel_0")->gameObject().transform(), "UnlockText", "",
                                    26, {0.5f, 0}, {420, 40}, {0, 150}, kit::kGold);
    return root;
}

}  // namespace

void RegisterTeamScreens(World& world, GameAssets& assets) {
    // The templates copy this pointer, not the assets, so the GameAssets object must stay alive
    // and in place for as long as either screen can be built.
    GameAssets* a = &assets;
    world.RegisterTemplate("TeamMenuUI", [a](World& w) { return BuildTeamMenu(w, *a); });
    world.RegisterTemplate("CupPlayerTeamUI", [a](World& w) { return BuildCupTeamMenu(w, *a); });
}

}  // namespace toop::menu
