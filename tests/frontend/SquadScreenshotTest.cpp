// The squad, stadium and store screens drawn in a real window (Xvfb in CI) at
// a wide and a narrow 4:3 size: each shot shows the top screen's labels and
// buttons. The frames are kept as PNGs for the eye (in $TOOP_UI_SHOTS when
// set, else the test's temporary directory). Skipped without a display.
#include "engine/ui/ScrollRect.h"
#include "tests/frontend/SquadFixture.h"
#include "tests/support/GLWindow.h"
#include "tests/support/ScreenChecks.h"

namespace squadtest {

namespace {

struct Size {
    int width, height;
};

void PrintTo(Size s, std::ostream* os) { *os << s.width << " x " << s.height; }

class SquadScreenshots : public ::testing::TestWithParam<Size> {
protected:
    shots::GLWindow gl;
    fs::path dir;
    std::unique_ptr<toop::Session> session;

    void SetUp() override {
        std::string error;
        if (!gl.Open(error, GetParam().width, GetParam().height)) GTEST_SKIP() << error;
        dir = FreshDir("shots");
        session = StartMenu(dir);
        ASSERT_TRUE(session);
        gl.Draw(session->world());
        Frames(60);  // the scene's fade from black clears in a second
    }
    void TearDown() override {
        if (session) shots::GLWindow::Stop(session->world());
        session.reset();
        gl.Close();
        if (!dir.empty()) fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    // The frame once the screens have come on, with the top screen's labels and buttons in it.
    void Shot(const std::string& name) {
        Frames(30);
        const engine::Image img = gl.Shot(name + "-" + std::to_string(GetParam().width) + "x" +
                                          std::to_string(GetParam().height) + ".png");
        const std::vector<std::string> open = UISystem::m_Main->OpenScreenNames();
        ASSERT_FALSE(open.empty()) << name;
        engine::GameObject* top = UISystem::FindOpenUIByName(open.back());
        ASSERT_NE(top, nullptr) << name;
        EXPECT_GT(shots::ExpectLabelsInked(img, session->world(), *top), 0) << name << ": " << open.back();
        EXPECT_GT(shots::ExpectButtonsDrawn(img, session->world(), *top), 0) << name << ": " << open.back();
    }
    void Click(const std::string& path) {
        UI::ClickButtonPath(path);
        Frames(2);
    }
};

TEST_P(SquadScreenshots, SquadStadiumAndStore) {
    auto& a = session->assets();
    a.storage.Coins = 240;
    a.contents.m_Players[1]->m_ItemLevel = 2;
    UISystem::RemoveUI("MainMenuUI");
    engine::GameObject* squad = UISystem::ShowUI("SquadUI");
    ASSERT_NE(squad, nullptr);
    Frames(2);
    Click("BtnSelectTeamPlayer_1");
    Shot("squad");
    auto* scroll = squad->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetNormalizedPosition({0, 0.55f});
    Shot("squad-scrolled");
    Click("Player_20");
    Shot("squad-purchase");
    Click("BtnClosePlayerPanel");
    Click("BtnBack");
    UISystem::RemoveUI("TeamMenuUI");
    UISystem::ShowUI("StadiumUI");
    Shot("stadium");
    Click("BtnAddCoin");
    Shot("store");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SquadScreenshots, ::testing::Values(Size{1280, 720}, Size{960, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

}  // namespace squadtest
