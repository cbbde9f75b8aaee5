// The setup screens at a wide and a narrow 4:3 screen: every shown button lies
// on the screen (reachable with the mouse) and no two shown buttons overlap.
// Under a display, the screens are also drawn, their labels and buttons
// looked for in the frame, and the frames kept as PNGs for the eye (in
// $TOOP_UI_SHOTS when set, else the test's temporary directory).
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/frontend/MatchSetupFixture.h"
#include "tests/support/GLWindow.h"
#include "tests/support/ScreenChecks.h"

namespace setuptest {
namespace {

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {960, 720}};

// Each view: how to reach it from a fresh menu run, and its file name.
struct View {
    const char* file;
    std::function<void(MenuRun&)> reach;
};

const std::vector<View>& Views() {
    static const std::vector<View> views = {
        {"setup-team-menu", [](MenuRun& r) { r.OpenAlone("TeamMenuUI"); }},
        {"setup-cup-team", [](MenuRun& r) { r.OpenAlone("CupPlayerTeamUI"); }},
        {"setup-cup-team-locked",
         [](MenuRun& r) {
             r.OpenAlone("CupPlayerTeamUI");
             for (int i = 0; i < 3; ++i) r.Click("TeamPanel_0/BtnRight");
             r.Seconds(0.4f);
         }},
        {"setup-options",
         [](MenuRun& r) {
             r.OpenAlone("MatchOptionsMenuUI");
             r.Click("BtnPower_1");
             r.Click("BtnPower_4");
         }},
        {"setup-options-locked",
         [](MenuRun& r) {
             r.OpenAlone("MatchOptionsMenuUI");
             for (const char* b : {"BtnNext_ball", "BtnNext_court", "BtnNext_floor"}) r.Click(b);
         }},
        {"setup-purchase",
         [](MenuRun& r) {
             r.OpenAlone("MatchOptionsMenuUI");
             r.Click("BtnNext_ball");
             r.Click("BtnPurchase_ball");
         }},
        {"setup-not-enough-coins",
         [](MenuRun& r) {
             r.OpenAlone("MatchOptionsMenuUI");
             for (int i = 0; i < 3; ++i) r.Click("BtnNext_court");
             r.Click("BtnPurchase_field");
         }},
    };
    return views;
}

struct Layout : MenuRun {
    void Prepare() {
        assets().storage.Coins = 200;
        *assets().storage.PowerCounts = {0, 2, 0, 1, 5};
    }
};

TEST_F(Layout, EveryButtonIsOnTheScreenAndNoTwoOverlap) {
    for (Size size : kSizes) {
        for (const View& v : Views()) {
            SCOPED_TRACE(std::string(v.file) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            engine::EventSystem::Ensure(world()).screenPixels = {static_cast<float>(size.width),
                                                                 static_cast<float>(size.height)};
            Prepare();
            v.reach(*this);
            Frames(30);  // the screen has finished coming on (an entrance takes 25 frames)
            UISystem* ui = UISystem::m_Main.get();
            ASSERT_TRUE(ui && !ui->m_UIStack.empty());
            engine::GameObject* top = ui->m_UIStack.back().get();
            const engine::Vector2 canvas = engine::Canvas::CanvasSizeFor(
                {static_cast<float>(size.width), static_cast<float>(size.height)});
            engine::EventSystem::Ensure(world()).frame();  // laid out, as a pointer's hit-test would
            std::vector<engine::Button*> buttons;
            top->GetComponentsInChildren<engine::Button>(buttons);
            ASSERT_FALSE(buttons.empty());
            std::vector<engine::Rect> rects;
            for (engine::Button* b : buttons) {
                engine::Rect r = b->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= canvas.x && r.y + r.height <= canvas.y)
                    << b->gameObject().name << " lies off the screen";
                for (size_t i = 0; i < rects.size(); ++i) {
                    const engine::Rect& o = rects[i];
                    bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y ||
                                 o.y + o.height <= r.y;
                    EXPECT_TRUE(apart)
                        << b->gameObject().name << " overlaps " << buttons[i]->gameObject().name;
                }
                rects.push_back(r);
            }
            for (const std::string& open : Screens()) UISystem::RemoveUI(open);
            Frames(1);
        }
    }
}

// ------------------------------------------------------------ screenshots

struct Shots : MenuRun {
    shots::GLWindow gl;

    void TearDown() override {
        if (session) shots::GLWindow::Stop(world());
        gl.Close();
        MenuRun::TearDown();
    }
};

TEST_F(Shots, EverySetupScreenAtBothSizesShowsItsLabelsAndButtons) {
    for (Size size : kSizes) {
        std::string error;
        if (!gl.Open(error, size.width, size.height)) GTEST_SKIP() << error;
        for (const View& v : Views()) {
            SCOPED_TRACE(std::string(v.file) + " at " + std::to_string(size.width));
            Restart();
            gl.Draw(world());
            assets().storage.Coins = 200;
            *assets().storage.PowerCounts = {0, 2, 0, 1, 5};
            v.reach(*this);
            Seconds(1.1f);  // the scene's fade from black has cleared, the screen has come on
            const engine::Image img =
                gl.Shot(std::string(v.file) + "-" + std::to_string(size.width) + ".png");
            ASSERT_FALSE(Screens().empty());
            engine::GameObject* top = UISystem::FindOpenUIByName(Screens().back());
            ASSERT_NE(top, nullptr);
            EXPECT_GT(shots::ExpectLabelsInked(img, world(), *top), 0) << Screens().back();
            EXPECT_GT(shots::ExpectButtonsDrawn(img, world(), *top), 0) << Screens().back();
        }
    }
}

}  // namespace
}  // namespace setuptest
