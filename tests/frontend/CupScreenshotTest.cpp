// The cup screen drawn in a window at a wide and a narrow 4:3 size, after
// the team choice, after a lost semi-final and after the won final; PNGs to
// $TOOP_UI_SHOTS (else the test's temporary directory) for the eye. Every
// button lies inside the window. Skipped without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Session.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "frontend/UISystem.h"

namespace fs = std::filesystem;

namespace {

TEST(CupScreenshot, BracketStatesAtWideAndNarrowWindows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    struct Size {
        int w, h;
        const char* name;
    } sizes[] = {{1280, 720, "1280x720"}, {960, 720, "960x720"}};
    struct State {
        const char* name;
        std::vector<std::pair<int, int>> results;
    } states[] = {{"level0", {}}, {"lost-semi", {{2, 1}, {0, 1}}}, {"won-final", {{2, 1}, {1, 1}, {3, 0}}}};
    const char* shots = std::getenv("TOOP_UI_SHOTS");
    const fs::path base = shots ? shots : ::testing::TempDir();
    const fs::path data = fs::temp_directory_path() / ("toop-cup-shots-" + std::to_string(::getpid()));
    for (const Size& size : sizes) {
        std::string error;
        engine::WindowOptions wo;
        wo.width = size.w;
        wo.height = size.h;
        wo.vsync = false;
        auto window = engine::Window::Open(wo, error);
        if (!window) GTEST_SKIP() << "no GL window: " << error;
        auto renderer = engine::GLRenderer::Create(*window, error);
        ASSERT_TRUE(renderer) << error;
        for (const State& state : states) {
            SCOPED_TRACE(std::string(size.name) + " " + state.name);
            fs::remove_all(data);
            toop::Options o;
            o.scene = "MainMenu";
            o.dataDir = data.string();
            o.headless = true;  // no sound device; the frames are drawn below
            toop::Session session(o);
            session.world().log.echo = false;
            ASSERT_TRUE(session.Start(error)) << error;
            engine::UIRenderer ui;
            session.world().hooks.render = [&](engine::World& w) {
                ui.Submit(w, renderer->overlay());
                renderer->Render(w);
            };
            session.Frame(1.0f / 60);
            auto& cup = session.assets().offlineCup;
            cup.m_PlayerTeamID = 4;
            cup.m_HaveSavedData = true;
            cup.CreateLeague();
            for (auto [ours, theirs] : state.results) cup.HandleMatchEnd({ours, theirs});
            UISystem::RemoveUI("MainMenuUI");
            engine::GameObject* screen = UISystem::ShowUI("OfflineCupUI");
            ASSERT_NE(screen, nullptr);
            for (int i = 0; i < 30; ++i) {  // the screen has finished coming on (25 frames)
                session.Frame(1.0f / 60);
                window->Swap();
            }
            const fs::path path = base / (std::string("cup-") + state.name + "-" + size.name + ".png");
            EXPECT_TRUE(renderer->SaveScreenshot(path.string(), &error)) << error;
            // Every shown button lies wholly on the screen.
            const float width = 900.0f * size.w / size.h;
            std::vector<engine::Button*> buttons;
            screen->GetComponentsInChildren(buttons);
            for (engine::Button* b : buttons) {
                if (!b->gameObject().activeInHierarchy()) continue;
                engine::Rect r = b->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
                EXPECT_GE(r.x, 0) << b->gameObject().name;
                EXPECT_LE(r.x + r.width, width) << b->gameObject().name;
                EXPECT_GE(r.y, 0) << b->gameObject().name;
            }
            session.world().hooks.render = nullptr;
        }
    }
    fs::remove_all(data);
}

}  // namespace
