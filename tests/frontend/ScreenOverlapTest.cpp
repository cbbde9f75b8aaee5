// Every screen of the menu and of a match at the supported screen sizes:
// no two shown texts overlap, and no shown text lies over a button it does
// not belong to. A few states that grow texts are looked at too: the free
// coins waiting with their countdown, the end screen's statistics open, a
// message box with a long message.
#include <functional>

#include "data/DataStorage.h"
#include "engine/text/Bidi.h"
#include "engine/ui/EventSystem.h"
#include "frontend/ButtonPath.h"
#include "frontend/UISystem.h"
#include "match/GameControl.h"
#include "match/MatchRecorder.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"
#include "scenes/MatchScreenTemplates.h"
#include "scenes/MenuScreens.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/Overlaps.h"

namespace {

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

struct View {
    std::string name;
    std::function<void()> reach;  // opens the screen (and puts it in the state looked at)
};

class ScreenOverlaps : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<toop::Session> session;

    void Start(const std::string& scene) {
        session.reset();
        dir = sessions::FreshTestDir("toop-overlaps");
        session = sessions::Start(sessions::Headless(scene, dir));
        ASSERT_TRUE(session);
        Frames(2);
    }
    void TearDown() override {
        session.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    engine::World& world() { return session->world(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    void CloseAll() {
        if (UISystem* ui = UISystem::m_Main.get())
            for (const std::string& open : ui->OpenScreenNames()) UISystem::RemoveUI(open);
        Frames(1);
    }
    // Each view at each size: opened alone, come on, then looked at.
    void Check(const std::vector<View>& views) {
        for (Size size : kSizes)
            for (const View& v : views) {
                SCOPED_TRACE(v.name + " at " + std::to_string(size.width) + "x" +
                             std::to_string(size.height));
                const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
                engine::EventSystem::Ensure(world()).screenPixels = screen;
                CloseAll();
                v.reach();
                Frames(30);  // an entrance takes 25 frames
                UISystem* ui = UISystem::m_Main.get();
                ASSERT_TRUE(ui && !ui->m_UIStack.empty());
                engine::GameObject* top = ui->m_UIStack.back().get();
                ASSERT_NE(top, nullptr);
                for (const std::string& o : shots::Overlaps(world(), *top, screen)) ADD_FAILURE() << o;
            }
    }
};

TEST_F(ScreenOverlaps, NoMenuScreenHasTextsOverTextsOrButtons) {
    Start("MainMenu");
    std::vector<View> views;
    for (const std::string& name : toop::MenuScreenNames())
        views.push_back({name, [name] { UISystem::ShowUI(name); }});
    auto& storage = session->assets().storage;
    views.push_back({"MainMenuUI, free coins waiting", [this, &storage] {
                         UISystem::ShowUI("MainMenuUI");
                         storage.VideoCountSeen = 4;  // the fourth video seen: the tile counts down
                         if (TimeControlInstance* t = TimeRewardControls::Find("time-free-coin-video"))
                             t->Reset();
                         Frames(1);
                         UI::ClickButtonPath("BtnShowRewardsPanel");
                     }});
    views.push_back(
        {"UIMessage_A, a long message", [] {
             UISystem::ShowMessage(
                 "UIMessage_A", 3,
                 engine::ToDisplayForm("سکه کافی برای ارتقای این بازیکن نداری. "
                                       "می‌خواهی به فروشگاه سکه بروی؟"));
         }});
    Check(views);
}

TEST_F(ScreenOverlaps, NoMatchScreenHasTextsOverTextsOrButtons) {
    Start("Court1");
    std::vector<View> views;
    // The intro card closes itself once the intro is over: each look at it
    // starts from the intro.
    auto intro = [] {
        if (auto* gc = Gameplay::GameControl::m_Main.get()) gc->GameState = Gameplay::GameStates::MatchIntro;
    };
    for (const std::string& name : toop::MatchScreenNames())
        views.push_back({name, [name, intro] {
                             intro();
                             UISystem::ShowUI(name);
                         }});
    views.push_back({"MatchStartMenuUI, a pad in use", [this, intro] {
                         intro();
                         if (world().input.FirstGamepad() < 0) world().input.ConnectGamepad();
                         UISystem::ShowUI("MatchStartMenuUI");
                     }});
    views.push_back({"MatchUI, the kick-off waiting", [intro] {
                         intro();
                         if (auto* gc = Gameplay::GameControl::m_Main.get()) gc->EndMatchIntro();
                     }});
    // Two goals kept for the replay: the end screen shows its replay button.
    auto* recorder = Gameplay::MatchRecorder::m_Main.get();
    ASSERT_NE(recorder, nullptr);
    recorder->m_Goals.resize(2);
    views.push_back({"MatchEndMenuUI, statistics open", [this] {
                         UISystem::ShowUI("MatchEndMenuUI");
                         Frames(1);
                         UI::ClickButtonPath("BtnStats");
                     }});
    Check(views);
}

}  // namespace
