// Menus without a mouse: where the focus starts and goes on a screen of
// buttons, what Return and Escape press, and that a message box takes the
// focus and gives it back.
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/FocusGeometry.h"
#include "screens/MenuFocus.h"
#include "tests/screens/ScreenManagerFixture.h"

namespace {

using engine::KeyCode;
using engine::Rect;
using UI::FocusDirection;

Rect At(float x, float y) { return {x - 50, y - 25, 100, 50}; }

TEST(FocusGeometry, RowsReadFromTheTopAndEachFromTheRight) {
    // Two rows, the lower one slightly uneven as laid-out rows are.
    std::vector<Rect> rects = {At(100, 100), At(300, 300), At(500, 105), At(-100, 300), At(300, 95)};
    EXPECT_EQ(UI::ReadingOrder(rects), (std::vector<int>{1, 3, 2, 4, 0}));
}

TEST(FocusGeometry, APressGoesToTheNearestInItsDirection) {
    //        3(0,300)      1(300,300)
    //  4(-300,0)   0(0,0)      2(300,0)
    //            6(80,-100)
    //        5(0,-300)
    const std::vector<Rect> rects = {At(0, 0),    At(300, 300), At(300, 0),  At(0, 300),
                                     At(-300, 0), At(0, -300),  At(80, -100)};
    struct Case {
        int from;
        FocusDirection d;
        int to;
    } cases[] = {
        {0, FocusDirection::Right, 2},  // 6 scores lower but lies more aside than ahead
        {0, FocusDirection::Left, 4},  {0, FocusDirection::Up, 3},    {0, FocusDirection::Down, 6},
        {2, FocusDirection::Up, 1},    {3, FocusDirection::Right, 1}, {6, FocusDirection::Right, 2},
        {4, FocusDirection::Left, -1},  // nothing further: the focus stays
        {1, FocusDirection::Up, -1},   {5, FocusDirection::Up, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::NextInDirection(rects, c.from, c.d), c.to) << c.from;
}

// A screen of two rows:
//   top:    BtnC (-300)  BtnB (0)  BtnA (+300)
//   bottom: BtnD (-600)  BtnGrouped (-300)  BtnLocked (-100)  BtnHidden (+100)  BtnBack (+300)
// BtnHidden is switched off, BtnLocked is not interactable and BtnGrouped is
// under a canvas group that is not.
struct MenuFocusScreen : uitest::ScreenManager {
    std::vector<std::string> pressed;

    void SetUp() override {
        world.RegisterTemplate("Grid", [this](engine::World& w) {
            engine::GameObject* root = engine::CreateCanvasRoot(w, "Grid");
            auto button = [&](const char* name, float x, float y, engine::Transform* parent = nullptr) {
                engine::GameObject* b = engine::CreateUIObject(w, name, parent ? parent : &root->transform(),
                                                               {0.5f, 0.5f}, {160, 80}, {x, y});
                std::string n = name;
                return engine::AddButton(b, [this, n] { pressed.push_back(n); });
            };
            button("BtnA", 300, 200);
            button("BtnB", 0, 200);
            button("BtnC", -300, 200);
            button("BtnBack", 300, -200);
            button("BtnHidden", 100, -200)->gameObject().SetActive(false);
            button("BtnLocked", -100, -200)->interactable = false;
            engine::GameObject* group = engine::CreateStretched(w, "Group", &root->transform());
            group->AddComponent<engine::CanvasGroup>()->interactable = false;
            button("BtnGrouped", -300, -200, &group->transform());
            button("BtnD", -600, -200);
            return root;
        });
        uitest::ScreenManager::SetUp();
        ui->m_UIPrefabs.push_back("Grid");
        focus = UI::MenuFocus::Find(world);
        ASSERT_NE(focus, nullptr) << "every screen manager brings the focus";
    }

    void Press(KeyCode k) {
        world.hooks.readInput = [k](engine::World& w) { w.input.SetKey(k, true); };
        Frame();
        world.hooks.readInput = [k](engine::World& w) { w.input.SetKey(k, false); };
        Frame();
        world.hooks.readInput = nullptr;
    }

    UI::MenuFocus* focus = nullptr;
};

TEST_F(MenuFocusScreen, ArrowsMoveAmongTheShownInteractableButtons) {
    struct Case {
        std::vector<KeyCode> keys;  // after the first press, which only shows the ring
        const char* focused;
        const char* pressed;  // by the last key, "" for none
    } cases[] = {
        {{}, "Grid/BtnA", ""},  // the top row's right-most
        {{KeyCode::LeftArrow}, "Grid/BtnB", ""},
        {{KeyCode::LeftArrow, KeyCode::LeftArrow}, "Grid/BtnC", ""},
        // Past the row's end to the nearest button that way, then no further.
        {{KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow}, "Grid/BtnD", ""},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, "Grid/BtnA", ""},
        {{KeyCode::DownArrow}, "Grid/BtnBack", ""},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, "Grid/BtnD", ""},  // past hidden, locked and grouped
        {{KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow}, "Grid/BtnC", ""},
        {{KeyCode::LeftArrow, KeyCode::Return}, "Grid/BtnB", "BtnB"},
        {{KeyCode::LeftArrow, KeyCode::Escape}, "Grid/BtnB", "BtnBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        focus->HideRing();
        pressed.clear();
        engine::GameObject* screen = UISystem::ShowUI("Grid");
        Frame();
        Press(KeyCode::DownArrow);  // shows the ring where the focus starts, moves nothing
        EXPECT_TRUE(focus->ringShown());
        EXPECT_EQ(focus->FocusedPath(), "Grid/BtnA");
        for (KeyCode k : c.keys) Press(k);
        EXPECT_EQ(focus->FocusedPath(), c.focused);
        EXPECT_EQ(pressed.empty() ? "" : pressed.back(), std::string(c.pressed));
        EXPECT_LE(pressed.size(), 1u);
        UISystem::RemoveUI(screen);
        Frame();
    }
}

TEST_F(MenuFocusScreen, AMessageBoxTakesTheFocusAndEscapeClosesItWithoutAnAnswer) {
    UISystem::ShowUI("Grid");
    Frame();
    Press(KeyCode::LeftArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnB");
    bool no = false;
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 3, "?");
    ASSERT_NE(box, nullptr);
    box->f_Clicked_No = [&no] { return no = true; };
    bool yes = false;
    box->f_Clicked_Yes = [&yes] { return yes = true; };
    Frame();
    Press(KeyCode::Return);  // while the box comes on
    EXPECT_TRUE(pressed.empty()) << "nothing under a box that is coming on is pressed";
    EXPECT_FALSE(yes);
    Seconds(1);
    EXPECT_EQ(focus->FocusedPath(), "UIMessage_A/yes") << "the first answer, on the right";
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(focus->FocusedPath(), "UIMessage_A/no");
    Press(KeyCode::RightArrow);
    Press(KeyCode::Escape);
    EXPECT_FALSE(no) << "Escape closes the box without an answer";
    EXPECT_FALSE(yes);
    EXPECT_FALSE(UISystem::FindOpenUIByName("UIMessage_A"));
    Frame();
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnB") << "back where it was";
    EXPECT_TRUE(pressed.empty()) << "nothing under the box was pressed";
}

TEST_F(MenuFocusScreen, AFocusedButtonLockedOrMovedAwayHandsTheFocusOnWithoutAKey) {
    engine::GameObject* screen = UISystem::ShowUI("Grid");
    Frame();
    Press(KeyCode::LeftArrow);
    Press(KeyCode::LeftArrow);
    ASSERT_EQ(focus->FocusedPath(), "Grid/BtnB");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnB") << "nothing changed, the focus stays";
    engine::Transform* b = screen->transform().Find("BtnB");
    ASSERT_NE(b, nullptr);
    b->gameObject().GetComponent<engine::Button>()->interactable = false;
    Frame();
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnA") << "a locked button gives up the focus";
    engine::Transform* a = screen->transform().Find("BtnA");
    engine::RectOf(&a->gameObject()).SetAnchoredPosition({5000, 200});  // off the screen
    Frame();
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnC");
}

TEST_F(MenuFocusScreen, TheMouseHidesTheRingAndAStickRepeatsAfterADelay) {
    UISystem::ShowUI("Grid");
    Frame();
    Press(KeyCode::Return);
    EXPECT_TRUE(focus->ringShown());
    EXPECT_TRUE(pressed.empty()) << "the first press only shows the ring";
    world.hooks.readInput = [](engine::World& w) { w.input.SetMousePosition({10, 10}); };
    Frame();
    EXPECT_FALSE(focus->ringShown());
    Press(KeyCode::Return);
    EXPECT_TRUE(pressed.empty());

    // Stick held left: one step at once, the next after the delay, then faster.
    world.hooks.readInput = [](engine::World& w) { w.input.SetGamepadStick({-0.9f, 0.1f}); };
    Frame(0.05f);
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnB");
    for (int i = 0; i < 6; ++i) Frame(0.05f);  // 0.3 s: still within the delay
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnB");
    for (int i = 0; i < 3; ++i) Frame(0.05f);
    EXPECT_EQ(focus->FocusedPath(), "Grid/BtnC");
    world.hooks.readInput = [](engine::World& w) { w.input.SetGamepadStick({}); };
    Frame();
    world.hooks.readInput = [](engine::World& w) {
        w.input.SetGamepadButton(engine::GamepadButton::South, true);
    };
    Frame();
    EXPECT_EQ(pressed, std::vector<std::string>{"BtnC"}) << "pad A presses";
}

}  // namespace
