// Every screen of the menu and of a match at the supported screen sizes
// (phones' and monitors', down to 5:4): no two shown texts overlap, and no
// shown text lies over a button it does not belong to. A few states that grow
// texts are looked at too: the free coins waiting with their countdown, the
// end screen's statistics open, a message box with a long message. On a
// phone the HUD shares the screen with the touch controls; on a screen held
// upright the turn card alone is seen and pressed.
#include <functional>

#include "data/DataStorage.h"
#include "engine/text/Bidi.h"
#include "engine/ui/EventSystem.h"
#include "frontend/PortraitCard.h"
#include "match/GameControl.h"
#include "match/MatchRecorder.h"
#include "rewards/TimeControlInstance.h"
#include "rewards/TimeRewardControls.h"
#include "scenes/MatchScreenTemplates.h"
#include "scenes/MenuScreens.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "teams/Joystick.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/Overlaps.h"

namespace {

struct Size {
    int width, height;
};
const std::vector<Size> kSizes = {{1280, 720}, {2340, 1080}, {1600, 720}, {1024, 768}, {1280, 1024}};
const std::vector<Size> kPhoneSizes = {{2340, 1080}, {1600, 720}, {1280, 720}};
const std::vector<Size> kUprightSizes = {{1080, 2340}, {720, 1600}};

struct View {
    std::string name;
    std::function<void()> reach;  // opens the screen (and puts it in the state looked at)
};

class ScreenOverlaps : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<toop::Session> session;

    void Start(const std::string& scene, bool phone = false) {
        session.reset();
        dir = sessions::FreshTestDir("toop-overlaps");
        toop::Options o = sessions::Headless(scene, dir);
        if (phone) {
            o.platform = "android";
            o.dpi = 400;  // a 6.4-inch phone of 2340 x 1080
        }
        session = sessions::Start(o);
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
    void Reach(const View& v, Size size) {
        engine::EventSystem::Ensure(world()).screenPixels = {static_cast<float>(size.width),
                                                             static_cast<float>(size.height)};
        CloseAll();
        v.reach();
        Frames(30);  // an entrance takes 25 frames
    }
    engine::GameObject* TopScreen() {
        UISystem* ui = UISystem::m_Main.get();
        return ui && !ui->m_UIStack.empty() ? ui->m_UIStack.back().get() : nullptr;
    }
    // Each view at each size: opened alone, come on, then looked at, with
    // the objects of `alongside` (the touch controls) as part of its screen.
    void Check(const std::vector<View>& views, const std::vector<Size>& sizes = kSizes,
               std::vector<engine::GameObject*> alongside = {}) {
        for (Size size : sizes)
            for (const View& v : views) {
                SCOPED_TRACE(v.name + " at " + std::to_string(size.width) + "x" +
                             std::to_string(size.height));
                const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
                Reach(v, size);
                engine::GameObject* top = TopScreen();
                ASSERT_NE(top, nullptr);
                std::vector<engine::GameObject*> roots = alongside;
                roots.push_back(top);
                for (const std::string& o : shots::Overlaps(world(), roots, screen)) ADD_FAILURE() << o;
            }
    }
    // On a screen held upright: the card is up, whole, and takes every press.
    void CheckUpright(const std::vector<View>& views) {
        auto* card = world().FindObjectOfType<UI::PortraitCard>();
        ASSERT_NE(card, nullptr);
        for (Size size : kUprightSizes)
            for (const View& v : views) {
                SCOPED_TRACE(v.name + " upright at " + std::to_string(size.width) + "x" +
                             std::to_string(size.height));
                const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
                Reach(v, size);
                ASSERT_TRUE(card->IsShown());
                for (const std::string& o : shots::Overlaps(world(), card->gameObject(), screen))
                    ADD_FAILURE() << o;
                auto& events = engine::EventSystem::Ensure(world());
                for (float fx : {0.05f, 0.5f, 0.95f})
                    for (float fy : {0.05f, 0.5f, 0.95f}) {
                        engine::GameObject* hit = events.Raycast({fx * screen.x, fy * screen.y});
                        EXPECT_TRUE(hit && shots::Under(*hit, &card->gameObject()))
                            << "a press at " << fx << ", " << fy << " reaches "
                            << (hit ? hit->name : "nothing");
                    }
            }
    }
    std::vector<View> MatchViews() {
        std::vector<View> views;
        // The intro card closes itself once the intro is over: each look at it
        // starts from the intro.
        auto intro = [] {
            if (auto* gc = Gameplay::GameControl::m_Main.get())
                gc->GameState = Gameplay::GameStates::MatchIntro;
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
        views.push_back(KickOffWaiting());
        return views;
    }
    static View KickOffWaiting() {
        return {"MatchUI, the kick-off waiting", [] {
                    if (auto* gc = Gameplay::GameControl::m_Main.get()) {
                        gc->Pause = false;
                        gc->GameState = Gameplay::GameStates::MatchIntro;
                        gc->EndMatchIntro();
                    }
                }};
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
    std::vector<View> views = MatchViews();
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

TEST_F(ScreenOverlaps, OnAPhoneTheHudLeavesTheTouchControlsClear) {
    Start("Court1", true);
    ASSERT_TRUE(Joystick::GeneralJoystick);
    Check({KickOffWaiting()}, kPhoneSizes, {&Joystick::GeneralJoystick->gameObject()});
    EXPECT_TRUE(Joystick::GeneralJoystick->m_Controls->activeInHierarchy());
}

TEST_F(ScreenOverlaps, UprightTheTurnCardAloneIsSeenAndPressed) {
    Start("MainMenu", true);
    CheckUpright({{"MainMenuUI", [] { UISystem::ShowUI("MainMenuUI"); }},
                  {"UIMessage_A", [] { UISystem::ShowMessage("UIMessage_A", 1, "-"); }}});
    Start("Court1", true);
    CheckUpright(MatchViews());
}

}  // namespace
