// The squad, stadium and store screens drawn in a real window (Xvfb in CI) at
// a wide and a narrow 4:3 size, written as PNGs for the eye (to
// $TOOP_UI_SHOTS when set, else the test's temporary directory). Skipped
// without a display.
#include <cstdlib>

#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRenderer.h"
#include "tests/frontend/SquadFixture.h"

namespace squadtest {

namespace {

struct Size {
    int width, height;
};

void PrintTo(Size s, std::ostream* os) { *os << s.width << " x " << s.height; }

class SquadScreenshots : public ::testing::TestWithParam<Size> {
protected:
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
    engine::UIRenderer ui;
    fs::path dir;
    std::unique_ptr<toop::Session> session;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        std::string error;
        engine::WindowOptions o;
        o.vsync = false;
        o.width = GetParam().width;
        o.height = GetParam().height;
        window = engine::Window::Open(o, error);
        if (!window) GTEST_SKIP() << "no GL window: " << error;
        renderer = engine::GLRenderer::Create(*window, error);
        ASSERT_TRUE(renderer) << error;
        dir = FreshDir("shots");
        session = StartMenu(dir);
        session->world().hooks.render = [this](engine::World& w) {
            ui.Submit(w, renderer->overlay());
            renderer->Render(w);
        };
        Frames(3);
    }
    void TearDown() override {
        if (session) session->world().hooks.render = nullptr;
        session.reset();
        renderer.reset();
        window.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            session->Frame(1.0f / 60);
            window->Swap();
        }
    }
    void Shot(const std::string& name) {
        Frames(30);  // screens have finished coming on
        const char* out = std::getenv("TOOP_UI_SHOTS");
        fs::path base = out ? out : ::testing::TempDir();
        std::string file = (base / (name + "-" + std::to_string(GetParam().width) + "x" +
                                    std::to_string(GetParam().height) + ".png"))
                               .string();
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(file, &error)) << error;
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
