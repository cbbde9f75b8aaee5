// The small screen behaviours: tabs, hide-on-first-touch, canvas sizing, dialogs.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "footballers/anim/FootballerClips.h"
#include "frontend/CanvasSizeFix.h"
#include "frontend/DestroyOnClick.h"
#include "frontend/DialogUI.h"
#include "frontend/UITabControl.h"

using namespace engine;

namespace {

// Builds small worlds by hand and checks one screen behaviour in each: tab selection, hiding a
// hint on the first touch, sizing a canvas root, and a dialog's trigger. The tab tests call the
// control directly and read back page visibility and button tint, while the hint tests feed input
// through the world's read hook and step frames. Objects made between BeginBuild and EndBuild are
// checked after EndBuild, in some tests only after a frame has run.
struct Tabs : ::testing::Test {
    World world;
    UITabControl* tabs = nullptr;
    void SetUp() override {
        world.log.echo = false;
        world.BeginBuild();
        GameObject* root = CreateCanvasRoot(world, "Shop");
        tabs = root->AddComponent<UITabControl>();
        for (int i = 0; i < 3; ++i) {
            GameObject* page = CreateUIObject(world, "Page" + std::to_string(i), &root->transform());
            tabs->m_Tabs.push_back(AddImage(page));
            GameObject* b = CreateUIObject(world, "Tab" + std::to_string(i), &root->transform());
            tabs->m_TabButtons.push_back(AddButton(b, nullptr));
        }
        world.EndBuild();
    }
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (auto& p : tabs->m_Tabs) out.push_back(p->gameObject().activeSelf());
        return out;
    }
    std::vector<float> Greys() {
        std::vector<float> out;
        for (auto& b : tabs->m_TabButtons) out.push_back(b->target()->color.r);
        return out;
    }
};

TEST_F(Tabs, SelectingShowsOnePageAndWhitensItsButton) {
    tabs->SelectTab(2);
    // Shown and Greys follow index order, so slot 2 alone is true and 1.0 while the unselected
    // buttons drop to 0.6.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Greys(), (std::vector<float>{0.6f, 0.6f, 1.0f}));
    // Only the colour is dimmed: an unselected button keeps full alpha.
    EXPECT_EQ(tabs->m_TabButtons[0]->target()->color.a, 1.0f);
    EXPECT_EQ(tabs->m_CurrentTab, 2);
    tabs->SelectTab(0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Greys(), (std::vector<float>{1.0f, 0.6f, 0.6f}));
}

TEST_F(Tabs, FirstFrameKeepsTheTabTheOpenerChose) {
    tabs->SelectTab(1);  // right after the screen opened
    // The control's first frame must not put its starting tab back over a choice made before it.
    world.Frame(1.0f / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tabs->m_CurrentTab, 1);
}

TEST_F(Tabs, FirstFrameSelectsTheAuthoredTab) {
    // The field is written without SelectTab, so the page can only change when the first frame
    // applies it.
    tabs->m_CurrentTab = 2;
    world.Frame(1.0f / 60);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(Tabs, TabThatDoesNotExistIsLoggedAndChangesNothing) {
    tabs->SelectTab(1);
    tabs->SelectTab(3);
    // The two bad indexes lie just past each end of the three tabs, and -1 goes last because the
    // check below reads the newest log line.
    tabs->SelectTab(-1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tabs->m_CurrentTab, 1);
    EXPECT_NE(world.log.All().back().find("no tab -1"), std::string::npos);
}

struct FirstTouch : ::testing::Test {
    World world;
    GameObject* hint = nullptr;
    // Input for the coming frame; the hook runs it once and clears it, so a press is not repeated
    // on later frames.
    std::function<void(Input&)> next;
    void SetUp() override {
        world.log.echo = false;
        world.hooks.readInput = [this](World& w) {
            if (next) next(w.input);
            next = nullptr;
        };
        hint = world.CreateGameObject("Hint");
        hint->AddComponent<DestroyOnClick>();
        // One frame passes without input, so the component is already running when a test sends
        // its first event.
        world.Frame(1.0f / 60);
    }
};

TEST_F(FirstTouch, HintStaysUntilATouchThenHidesButLives) {
    world.Frame(1.0f / 60);
    EXPECT_TRUE(hint->activeSelf());
    next = [](Input& in) { in.SetMousePosition({5, 5}); };  // moving is not a click
    world.Frame(1.0f / 60);
    EXPECT_TRUE(hint->activeSelf());
    next = [](Input& in) { in.SetTouch(0, {10, 10}, TouchPhase::Began); };
    world.Frame(1.0f / 60);
    EXPECT_FALSE(hint->activeSelf());
    // The reference is tested after another frame, which gives a delayed destroy time to show; the
    // hint must be inactive yet still exist.
    Ref<GameObject> ref = hint;
    world.Frame(1.0f / 60);
    EXPECT_TRUE(ref);
}

TEST_F(FirstTouch, MouseButtonGoingDownHidesIt) {
    next = [](Input& in) { in.SetMouseButton(0, true); };
    world.Frame(1.0f / 60);
    EXPECT_FALSE(hint->activeSelf());
}

TEST(CanvasSizeFixTest, RootTakesTheCanvasSizeOfTheScreen) {
    // Expected height is 900 in all three cases and width follows the aspect ratio: 800x600 gives
    // 800 / 600 * 900 = 1200.
    struct Case {
        Vector2 screen, size;
    };
    for (Case c :
         {Case{{1280, 720}, {1600, 900}}, Case{{800, 600}, {1200, 900}}, Case{{2400, 1080}, {2000, 900}}}) {
        World world;
        world.log.echo = false;
        EventSystem::Ensure(world).screenPixels = c.screen;
        world.BeginBuild();
        GameObject* canvas = CreateCanvasRoot(world, "C");
        // The 10 by 10 passed here matches no expected size, so a pass means the component resized
        // the root. No frame is run: the size must be right after EndBuild.
        GameObject* root = CreateUIObject(world, "Root", &canvas->transform(), {0.5f, 0.5f}, {10, 10});
        root->AddComponent<CanvasSizeFix>();
        world.EndBuild();
        Rect r = RectOf(root).rect();
        EXPECT_FLOAT_EQ(r.width, c.size.x);
        EXPECT_FLOAT_EQ(r.height, c.size.y);
    }
}

TEST(DialogUITest, ShowFiresTheShowTriggerOnItsOwnObject) {
    World world;
    world.log.echo = false;
    Gameplay::anim::FootballerAnimationSet set = Gameplay::anim::MakeFootballerAnimationSet();
    AnimatorControllerDesc desc;
    desc.name = "dialog";
    desc.skeleton = set.skeleton;
    desc.clips = set.clips;
    // One state and no transition: nothing in this description uses up the trigger, so it can
    // still be read as set after Show.
    desc.AddState("Hidden", "idle");
    desc.AddTrigger("Show");
    auto controller = AnimatorController::Build(desc);
    world.BeginBuild();
    GameObject* obj = world.CreateGameObject("Dialog");
    auto* animator = obj->AddComponent<Animator>();
    animator->SetController(controller);
    auto* dialog = obj->AddComponent<DialogUI>();
    world.EndBuild();
    // The static pointer must already refer to this dialog once the build ends, because Show is
    // called through it below.
    EXPECT_EQ(DialogUI::m_Main.get(), dialog);
    EXPECT_FALSE(animator->GetTrigger("Show"));
    DialogUI::m_Main->Show();
    EXPECT_TRUE(animator->GetTrigger("Show"));
}

}  // namespace
