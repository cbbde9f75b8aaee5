// The screens of a match: intro card, HUD, goal card, half-time card, pause
// menu, end-of-match screen and the video waiting screen.
#include "scenes/MatchScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitWidth.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "match/GameControl.h"
#include "presentation/HudLayout.h"
#include "presentation/MatchScreens.h"
#include "presentation/SoccerEndUI.h"
#include "rewards/AdvidPlusControl.h"
#include "scenes/ControlsScreen.h"
#include "scenes/HighlightsTemplate.h"
#include "scenes/MatchStatsTemplate.h"
#include "scenes/PowerHudTemplate.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "screens/UISystem.h"
#include "uianim/ScreenEntrance.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Gameplay::GameControl;

namespace toop {

namespace {

// Deduces the type, so builders can write RefOf(card). Button handlers capture the result by value
// and test it before each call, since they run long after the builder has returned.
template <class T>
engine::Ref<T> RefOf(T* t) {
    return engine::Ref<T>(t);
}

// Looks the match up at the moment of the click, not when the screen is built, and does nothing if
// there is none. Handlers that use it therefore need no captures.
void WithMatch(void (GameControl::*fn)()) {
    if (GameControl* gc = GameControl::m_Main.get()) (gc->*fn)();
}

// Passes on pointers into the assets, not copies, so the assets must outlive every screen that
// holds the result.
Gameplay::MatchScreenData Data(GameAssets& a) { return {&a.contents, &a.gameplay}; }

// A side's badge and name, anchored at x (0 = left, 1 = right) of a parent.
void SideBadge(World& w, Transform* parent, float x, Vector2 pos, engine::UIImage*& logo,
               engine::Text** name) {
    // The side of the middle on which x falls picks the object names: 0.22 gives Logo1 and Name1,
    // 0.78 gives Logo2 and Name2. The picture starts with no image and is stored straight into the
    // behaviour's field through the reference.
    logo = kit::Picture(w, parent, x < 0.5f ? "Logo1" : "Logo2", "", {x, 0.5f}, {150, 150}, pos);
    // A null name means a badge alone, as on the half-time card. The label's centre is 115 below
    // the badge's: 75 for half the badge, 30 for half the label and a gap of 10.
    if (name)
        *name = kit::Label(w, parent, x < 0.5f ? "Name1" : "Name2", "", 38, {x, 0.5f}, {320, 60},
                           {pos.x, pos.y - 115});
}

// The desktop's controls under the intro card: each key (or pad button) in
// gold, with what it does beneath. The card's behaviour writes the keys, as
// bound and as the active keyboard layout prints them, or the pad's buttons.
void KeysLegend(World& w, Transform* parent, Gameplay::MatchStartMenu* menu) {
    // Right to left, as the Persian reader goes.
    const char* const actions[] = {"حرکت", "پاس", "شوت", "سرعت", "سانتر"};
    constexpr float kItem = 190;
    // The count follows the list of actions, and with five of them the row is 950 wide.
    // m_LegendKeys needs at least this many slots.
    const int n = static_cast<int>(std::size(actions));
    GameObject* row = engine::CreateUIObject(w, "KeysHint", parent, {0.5f, 0}, {kItem * n, 110}, {0, 200});
    kit::Sliced(row, "ui.panel", Color{0.08f, 0.1f, 0.18f, 0.8f});  // readable over the pitch lines
    row->AddComponent<engine::FitWidth>();
    for (int i = 0; i < n; ++i) {
        // Counts from the right end: with five items i = 0 lands at x = 380, i = 2 at 0 and i = 4
        // at -380.
        const float x = (n - 1) * kItem / 2 - i * kItem;
        const std::string id = "Key" + std::to_string(i);
        engine::Text* key =
            kit::Label(w, &row->transform(), id, "", 38, {0.5f, 0.5f}, {kItem - 10, 56}, {x, 24}, kit::kGold);
        key->bestFit = true;  // "W A S D" and long key names still fit their place
        key->maxSize = 38;
        // Slot i belongs to actions[i]. Reordering the captions without changing the code that
        // writes the keys would put keys over the wrong actions.
        menu->m_LegendKeys[i] = key;
        kit::Label(w, &row->transform(), id + "Action", actions[i], 28, {0.5f, 0.5f}, {kItem - 10, 44},
                   {x, -28});
    }
}

// Builds the intro card and hands its texts and pictures to MatchStartMenu, which fills them. The
// legend and the start button hang from the canvas and not from the window, so they keep their
// distance from the bottom edge wherever the window sits.
GameObject* BuildIntro(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "MatchStartMenuUI");
    auto* menu = root->AddComponent<Gameplay::MatchStartMenu>();
    menu->data = Data(a);
    menu->m_Controls = &a.controls;
    menu->m_IsAndroid = a.platform.isAndroid();
    GameObject* win = kit::Window(w, &root->transform(), {900, 420}, {0, 180});
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    SideBadge(w, &win->transform(), 0.22f, {0, 30}, menu->m_TeamLogos[0], &menu->m_TeamNames[0]);
    SideBadge(w, &win->transform(), 0.78f, {0, 30}, menu->m_TeamLogos[1], &menu->m_TeamNames[1]);
    kit::Label(w, &win->transform(), "Versus", "VS", 90, {0.5f, 0.5f}, {200, 120}, {0, 30}, kit::kGold);
    // Touch devices have no keys to explain, so there the m_LegendKeys entries are not set by this
    // builder.
    if (!a.platform.isAndroid()) KeysLegend(w, &root->transform(), menu);
    GameObject* skip = kit::TextButton(w, &root->transform(), "BtnSkip", "شروع بازی", kit::kGreen, {0.5f, 0},
                                       {420, 90}, {0, 90}, [] { WithMatch(&GameControl::EndMatchIntro); });
    // TextButton returns the button's object, so the label has to be fetched from its children.
    menu->m_SkipLabel = skip->GetComponentInChildren<engine::Text>();
    return root;
}

// Builds what stays on screen during play. Most texts start empty or with a placeholder, and
// MatchUI receives a pointer to each part it has to update.
GameObject* BuildHud(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "MatchUI");
    auto* hud = root->AddComponent<Gameplay::MatchUI>();
    hud->data = Data(a);
    hud->m_IsAndroid = a.platform.isAndroid();
    hud->m_Controls = &a.controls;
    hud->m_MainCanvas = &engine::RectOf(root);
    // The scoreboard at the top centre: logo, score, clock, score, logo.
    GameObject* board =
        engine::CreateUIObject(w, "ScoreBoard", &root->transform(), {0.5f, 1}, {620, 96}, {0, -62});
    kit::Sliced(board, "ui.panel", Color{0.08f, 0.1f, 0.18f, 0.88f});
    // Index 0 is the left side and index 1 the right, here and in the loops below. The right side
    // mirrors the left by anchoring to the other edge and negating x.
    hud->m_TeamLogos[0] = kit::Picture(w, &board->transform(), "Logo1", "", {0, 0.5f}, {78, 78}, {50, 0});
    hud->m_TeamLogos[1] = kit::Picture(w, &board->transform(), "Logo2", "", {1, 0.5f}, {78, 78}, {-50, 0});
    // The scores read at a glance: large, and a zero that is a ring, not the
    // dot a Persian zero is at this size.
    for (int i = 0; i < 2; ++i) {
        // On the 620 wide board the scores' centres lie 158 from the middle. Each box is 100 wide
        // and so starts at 108, which leaves 8 beside the clock's half width of 100. A wider clock
        // or score box would make them overlap.
        hud->m_ScoresTxt[i] =
            kit::Label(w, &board->transform(), i == 0 ? "Score1" : "Score2", "0", 80,
                       {i == 0 ? 0.0f : 1.0f, 0.5f}, {100, 92}, {i == 0 ? 152.0f : -152.0f, 0});
        hud->m_ScoresTxt[i]->zeroAsRing = true;
    }
    // Beside the board, for two people: each side's person by name.
    for (int i = 0; i < 2; ++i) {
        // Anchored to the board's edges but placed outside it: the centre is 85 out and half the
        // width is 75, so a gap of 10 remains. As children of the board the tags move with it.
        GameObject* tag =
            engine::CreateUIObject(w, i == 0 ? "SideName1" : "SideName2", &board->transform(),
                                   {i == 0 ? 0.0f : 1.0f, 0.5f}, {150, 60}, {i == 0 ? -85.0f : 85.0f, 0});
        kit::Sliced(tag, "ui.panel", Color{0.08f, 0.1f, 0.18f, 0.88f})->raycastTarget = false;
        hud->m_SideNames[i] =
            kit::Label(w, &tag->transform(), "Name", "", 30, {0.5f, 0.5f}, {140, 50}, {}, kit::kGold);
    }
    hud->m_TimeTxt =
        kit::Label(w, &board->transform(), "Time", "0 : 00", 44, {0.5f, 0.5f}, {200, 80}, {}, kit::kGold);
    GameObject* pause = kit::TextButton(w, &root->transform(), "BtnPause", "II", kit::kGrey, {0, 1}, {96, 96},
                                        {70, -62}, [] { WithMatch(&GameControl::PauseGame); });
    // HudLayout gets the rectangles of the board and the pause button, and the same canvas
    // rectangle as MatchUI, so both work from one screen size.
    auto* layout = root->AddComponent<Gameplay::HudLayout>();
    layout->m_Board = &engine::RectOf(board);
    layout->m_Pause = &engine::RectOf(pause);
    layout->m_MainCanvas = hud->m_MainCanvas;
    // Which key or button takes a kick-off or set piece that waits for the user.
    GameObject* hint =
        engine::CreateUIObject(w, "KickHint", &root->transform(), {0.5f, 1}, {760, 64}, {0, -150});
    kit::Sliced(hint, "ui.panel", Color{0.08f, 0.1f, 0.18f, 0.85f})->raycastTarget = false;
    hud->m_KickHint =
        kit::Label(w, &hint->transform(), "KickHintText", "", 34, {0.5f, 0.5f}, {720, 56}, {}, kit::kGold);
    // The whole plate is switched off, while m_KickHint points at the text inside it. Showing the
    // hint therefore means activating the text's parent, not just writing the text.
    hint->SetActive(false);
    // The name that floats over the controlled footballer.
    GameObject* panel =
        engine::CreateUIObject(w, "PlayerNamePanel", &root->transform(), {0.5f, 0.5f}, {260, 54});
    // The panel takes no pointer hits, like the name tags and the hint, so a press on it is not
    // caught while it floats over the pitch.
    hud->m_PlayerNamePanel = kit::Sliced(panel, "ui.button", Color{0.08f, 0.1f, 0.18f, 0.75f});
    hud->m_PlayerNamePanel->raycastTarget = false;
    // Shifted 25 to the left to leave room for the picture: the name spans -120 to 70 from the
    // panel's middle and the picture 79 to 125.
    hud->m_PlayerName =
        kit::Label(w, &panel->transform(), "PlayerName", "", 28, {0.5f, 0.5f}, {190, 48}, {-25, 0});
    hud->m_PlayerImage =
        kit::Picture(w, &panel->transform(), "PlayerImage", "", {1, 0.5f}, {46, 46}, {-28, 0});
    AddPowerHud(w, root, a);
    return root;
}

// The assets are not needed, because the card holds only two texts to fill. The parameter keeps
// the signature in line with the other builders.
GameObject* BuildGoalCard(World& w, GameAssets&) {
    GameObject* root = engine::CreateCanvasRoot(w, "GoalUI");
    motion::EnterWith(root, ScreenEntrances::Grow, true);
    auto* card = root->AddComponent<Gameplay::GoalCard>();
    GameObject* win = kit::Window(w, &root->transform(), {620, 360}, {0, 130}, &kit::kGold);
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    Transform* t = &win->transform();
    kit::Label(w, t, "m_MainGoalText", "گل!", 120, {0.5f, 1}, {560, 150}, {0, -80}, kit::kGold);
    card->m_Scorrer = kit::Label(w, t, "m_Scorrer", "", 46, {0.5f, 0}, {560, 80}, {0, 130});
    // The label's own size is also the maximum, so a long name shrinks to fit the 560 wide box and
    // a short one does not grow.
    card->m_Scorrer->bestFit = true;
    card->m_Scorrer->maxSize = 46;
    card->m_ScoreText = kit::Label(w, t, "m_GoalText", "", 64, {0.5f, 0}, {320, 90}, {0, 55}, kit::kGold);
    // A goal card often shows a zero for the other side, so it uses the scoreboard's ring here
    // too.
    card->m_ScoreText->zeroAsRing = true;
    return root;
}

// Builds the half-time card. The template is called HighlightsMenuUI, but the goal replays belong
// to the end-of-match screen.
GameObject* BuildHalfTime(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "HighlightsMenuUI");
    motion::EnterWith(root, ScreenEntrances::Grow);
    auto* card = root->AddComponent<Gameplay::MatchHighlightMenu>();
    card->data = Data(a);
    GameObject* win = kit::Window(w, &root->transform(), {860, 520}, {0, 20});
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    kit::Label(w, &win->transform(), "Title", "پایان نیمه اول", 54, {0.5f, 1}, {700, 80}, {0, -70},
               kit::kGold);
    // No name labels here; the null leaves them out, and the badges alone tell the sides apart.
    SideBadge(w, &win->transform(), 0.2f, {0, 20}, card->TeamLogo1, nullptr);
    SideBadge(w, &win->transform(), 0.8f, {0, 20}, card->TeamLogo2, nullptr);
    card->TeamScores[0] =
        kit::Label(w, &win->transform(), "Score1", "0", 110, {0.5f, 0.5f}, {160, 140}, {-120, 20});
    card->TeamScores[1] =
        kit::Label(w, &win->transform(), "Score2", "0", 110, {0.5f, 0.5f}, {160, 140}, {120, 20});
    kit::Label(w, &win->transform(), "Dash", "-", 90, {0.5f, 0.5f}, {60, 140}, {0, 20});
    // Runs over the whole array and dereferences each entry, so every slot must have been filled
    // above.
    for (engine::Text* score : card->TeamScores) score->zeroAsRing = true;
    auto ref = RefOf(card);
    kit::TextButton(w, &win->transform(), "BtnResume", "ادامه بازی", kit::kGreen, {0.5f, 0}, {340, 90},
                    {0, 80}, [ref] {
                        if (ref) ref->ResumeGame();
                    });
    return root;
}

GameObject* BuildPause(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "PauseMenuUI");
    motion::EnterWith(root, ScreenEntrances::Grow);
    // Made before the window, since later children lie over earlier ones; created afterwards, it
    // would darken the menu itself.
    GameObject* dim = engine::CreateStretched(w, "Dim", &root->transform());
    engine::AddImage(dim, "", Color{0, 0, 0, 0.45f});
    auto* pause = root->AddComponent<Gameplay::PauseUI>();
    pause->m_DataStorage = &a.storage;
    auto ref = RefOf(pause);
    GameObject* win = kit::Window(w, &root->transform(), {760, 720});
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    Transform* t = &win->transform();
    kit::Label(w, t, "Title", "توقف بازی", 56, {0.5f, 1}, {600, 80}, {0, -70}, kit::kGold);
    // Makes one menu entry. The outer lambda may capture by reference because it is used only
    // during this build; the click handler outlives the build and so takes ref and fn by value.
    // The ->* operator is applied to the plain pointer, hence ref.get().
    auto button = [&](const char* name, const char* label, Color c, float y,
                      void (Gameplay::PauseUI::*fn)()) {
        kit::TextButton(w, t, name, label, c, {0.5f, 1}, {420, 86}, {0, y}, [ref, fn] {
            if (ref) (ref.get()->*fn)();
        });
    };
    // Steps of 105 with buttons 86 high leave 19 between them.
    button("BtnContinue", "ادامه", kit::kGreen, -180, &Gameplay::PauseUI::BtnContinue);
    button("BtnRetry", "شروع دوباره", kit::kBlue, -285, &Gameplay::PauseUI::BtnRetry);
    button("BtnExit", "خروج", kit::kRed, -390, &Gameplay::PauseUI::BtnExit);
    ControlsButton(w, t, kit::kGrey, {0, 1}, 84, {72, -70});
    // Camera settings: a row each, read from the right: the caption, then the
    // value between its arrows. Each arrow points where the value goes: in a
    // right-to-left row larger values lie to the left.
    auto row = [&](const char* caption, float y, engine::Text*& value, const char* next, const char* prev,
                   void (Gameplay::PauseUI::*up)(), void (Gameplay::PauseUI::*down)()) {
        // The caption serves as the base of both labels' object names, so two rows must not share
        // a caption.
        kit::Label(w, t, std::string(caption) + "Caption", caption, 34, {1, 1}, {260, 70}, {-160, y});
        // The lowering arrow is on the right of the value, at 280 from the window's left edge; the
        // value is at 185 and the raising arrow at 90.
        kit::TextButton(w, t, prev, ">", kit::kGrey, {0, 1}, {80, 70}, {280, y}, [ref, down] {
            if (ref) (ref.get()->*down)();
        });
        // Assigned through a reference, so the label lands directly in the PauseUI field named in
        // the call. The "5" is only a placeholder.
        value =
            kit::Label(w, t, std::string(caption) + "Value", "5", 40, {0, 1}, {90, 70}, {185, y}, kit::kGold);
        kit::TextButton(w, t, next, "<", kit::kGrey, {0, 1}, {80, 70}, {90, y}, [ref, up] {
            if (ref) (ref.get()->*up)();
        });
    };
    // Next comes before prev and up before down. Each pair has a single type, so swapped arguments
    // would still compile and reverse the arrows.
    row("زاویه دوربین", -500, pause->m_CamAngle, "BtnCamAngleNext", "BtnCamAnglePrev",
        &Gameplay::PauseUI::BtnCamAngleNext, &Gameplay::PauseUI::BtnCamAnglePrev);
    row("فاصله دوربین", -600, pause->m_CamDis, "BtnCamDisNext", "BtnCamDisPrev",
        &Gameplay::PauseUI::BtnCamDisNext, &Gameplay::PauseUI::BtnCamDisPrev);
    return root;
}

// Converts each line to its display form once, keeping the order. The end screen thus holds text
// that is already converted, unlike the plain literals passed to kit::Label, and converting it
// again could reorder it.
std::vector<std::string> DisplayLines(std::initializer_list<const char*> lines) {
    std::vector<std::string> out;
    for (const char* l : lines) out.push_back(engine::ToDisplayForm(l));
    return out;
}

// Builds the result screen and wires SoccerEndUI to the saved data, the cup, the texts and the
// pictures. Result texts, scores and coins are left for that behaviour to fill in.
GameObject* BuildEnd(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "MatchEndMenuUI");
    GameObject* dim = engine::CreateStretched(w, "Dim", &root->transform());
    engine::AddImage(dim, "", Color{0, 0, 0, 0.35f});
    auto* end = root->AddComponent<Gameplay::SoccerEndUI>();
    end->data = Data(a);
    end->m_DataStorage = &a.storage;
    end->m_LeagueControl = &a.offlineCup;
    end->m_Texts = &a.texts;
    end->m_Graphics = &a.graphics;
    end->m_IsAndroid = a.platform.isAndroid();
    // The three lists differ in length, three lines for a win, three for a loss and one for a
    // draw, so an index picked for one is not valid for another.
    end->m_WinTexts =
        DisplayLines({"آفرین! بردی", "چه بازی‌ای! برنده شدی", "قهرمان میدان تویی"});
    end->m_LoseTexts =
        DisplayLines({"این بار نشد", "باختی، دفعه بعد جبران کن", "ناامید نشو، دوباره تلاش کن"});
    end->m_DrawTexts = DisplayLines({"مساوی شد"});
    auto ref = RefOf(end);
    GameObject* win = kit::Window(w, &root->transform(), {980, 760});
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    Transform* t = &win->transform();
    end->m_EndText = kit::Label(w, t, "EndText", "", 56, {0.5f, 1}, {860, 90}, {0, -75}, kit::kGold);
    // The badges share the scores' height of 120 above the middle, which leaves the lower half to
    // the coins and buttons.
    SideBadge(w, t, 0.18f, {0, 120}, end->m_TeamImages[0], &end->m_TeamNames[0]);
    SideBadge(w, t, 0.82f, {0, 120}, end->m_TeamImages[1], &end->m_TeamNames[1]);
    end->m_ScoreTexts[0] = kit::Label(w, t, "Score1", "0", 110, {0.5f, 0.5f}, {160, 140}, {-120, 120});
    end->m_ScoreTexts[1] = kit::Label(w, t, "Score2", "0", 110, {0.5f, 0.5f}, {160, 140}, {120, 120});
    kit::Label(w, t, "Dash", "-", 90, {0.5f, 0.5f}, {60, 140}, {0, 120});
    for (engine::Text* score : end->m_ScoreTexts) score->zeroAsRing = true;
    // Icon and amount are children of the pill and placed relative to it. The icon spans 70 to 134
    // from its middle and the text ends at 60, so the two stay apart.
    GameObject* pill = engine::CreateUIObject(w, "Coins", t, {0.5f, 0.5f}, {300, 90}, {0, -70});
    kit::Sliced(pill, "ui.button", Color{0.07f, 0.1f, 0.18f});
    kit::Picture(w, &pill->transform(), "CoinIcon", "ui.icon.coin", {1, 0.5f}, {64, 64}, {-48, 0});
    end->m_CoinText =
        kit::Label(w, &pill->transform(), "CoinText", "", 48, {0.5f, 0.5f}, {180, 80}, {-30, 0}, kit::kGold);
    // The fifty coins are fixed text in the caption, so a change to the reward needs this string
    // changed as well.
    GameObject* free = kit::TextButton(w, t, "BtnFreeCoin", "۵۰ سکه رایگان", kit::kOrange, {0.5f, 0},
                                       {340, 86}, {0, 190}, [ref] {
                                           if (ref) ref->BtnFreeCoin();
                                       });
    // The behaviour is given the Button component rather than the object that TextButton returns.
    end->m_FreeCoinBtn = free->GetComponent<engine::Button>();
    kit::TextButton(w, t, "ExtiBtn", "ادامه", kit::kGreen, {0.5f, 0}, {300, 86}, {-170, 80}, [ref] {
        if (ref) ref->ExtiBtn();
    });
    // Continue and replay sit 170 to either side of the middle; at 300 wide each, they leave 40
    // between them.
    kit::TextButton(w, t, "RestartBtn", "بازی دوباره", kit::kBlue, {0.5f, 0}, {300, 86}, {170, 80}, [ref] {
        if (ref) ref->RestartBtn();
    });
    // The replay button before the statistics: the open panel lies over it.
    AddHighlights(w, *root, t, dim);
    AddMatchStatsPanel(w, *root, t);
    return root;
}

GameObject* BuildVideoWaiting(World& w, GameAssets&) {
    GameObject* root = engine::CreateCanvasRoot(w, "VideoWaitingUI");
    motion::EnterWith(root, ScreenEntrances::Grow);
    GameObject* win = kit::Window(w, &root->transform(), {700, 320});
    win->AddComponent<engine::FitWidth>();  // whole on a portrait phone
    kit::Label(w, &win->transform(), "Text", "در حال آماده کردن ویدئو...", 40, {0.5f, 1}, {620, 90},
               {0, -90});
    kit::TextButton(w, &win->transform(), "BtnCancel", "انصراف", kit::kGrey, {0.5f, 0}, {260, 80}, {0, 70},
                    [] {
                        // Looked up at the click, because the request may have gone by then. If it
                        // exists it is told to stop, and this handler does not close the screen
                        // itself; if not, the screen is removed here, so cancelling still gets the
                        // user out.
                        if (AdvidVideoObject* v = AdvidPlusControl::Find("Advid_FreeCoin"))
                            v->StopRequest();
                        else
                            UISystem::RemoveUI("VideoWaitingUI");
                    });
    return root;
}

}  // namespace

// These strings must match the template names exactly. ControlsUI is registered through
// RegisterControlsScreen, and AdvertUI is listed although the function below does not register it.
std::vector<std::string> MatchScreenNames() {
    return {"MatchStartMenuUI", "MatchUI",        "GoalUI",   "HighlightsMenuUI", "PauseMenuUI",
            "MatchEndMenuUI",   "VideoWaitingUI", "AdvertUI", "ControlsUI"};
}

// Nothing is built here: each lambda runs its builder when its template is instantiated. They all
// keep the plain pointer to the assets, which must still be alive then. A new screen needs its
// name here, in its canvas root and in MatchScreenNames.
void RegisterMatchScreens(World& world, GameAssets& assets) {
    GameAssets* a = &assets;
    world.RegisterTemplate("MatchStartMenuUI", [a](World& w) { return BuildIntro(w, *a); });
    world.RegisterTemplate("MatchUI", [a](World& w) { return BuildHud(w, *a); });
    world.RegisterTemplate("GoalUI", [a](World& w) { return BuildGoalCard(w, *a); });
    world.RegisterTemplate("HighlightsMenuUI", [a](World& w) { return BuildHalfTime(w, *a); });
    world.RegisterTemplate("PauseMenuUI", [a](World& w) { return BuildPause(w, *a); });
    world.RegisterTemplate("MatchEndMenuUI", [a](World& w) { return BuildEnd(w, *a); });
    world.RegisterTemplate("VideoWaitingUI", [a](World& w) { return BuildVideoWaiting(w, *a); });
    RegisterControlsScreen(world, assets);
}

}  // namespace toop
