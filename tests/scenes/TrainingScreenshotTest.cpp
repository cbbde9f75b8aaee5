// The training match drawn in a window at a wide and a narrow 4:3 size: in
// play and its end screen, which pays nothing; PNGs to $TOOP_UI_SHOTS (else
// the test's temporary directory) for the eye. Skipped without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Session.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"
#include "frontend/UISystem.h"
#include "match/GameControl.h"
#include "presentation/SoccerEndUI.h"

namespace fs = std::filesystem;
using Gameplay::GameControl;

namespace {

TEST(TrainingScreenshot, PlayAndEndScreenAtWideAndNarrowWindows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    struct Size {
        int w, h;
        const char* name;
    } sizes[] = {{1280, 720, "1280x720"}, {960, 720, "960x720"}};
    const char* shots = std::getenv("TOOP_UI_SHOTS");
    const fs::path base = shots ? shots : ::testing::TempDir();
    const fs::path data = fs::temp_directory_path() / ("toop-training-shots-" + std::to_string(::getpid()));
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        std::string error;
        engine::WindowOptions wo;
        wo.width = size.w;
        wo.height = size.h;
        wo.vsync = false;
        auto window = engine::Window::Open(wo, error);
        if (!window) GTEST_SKIP() << "no GL window: " << error;
        auto renderer = engine::GLRenderer::Create(*window, error);
        ASSERT_TRUE(renderer) << error;
        fs::remove_all(data);
        toop::Options o;
        o.scene = "Soccer_Scene_1";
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
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                session.Frame(1.0f / 30);
                window->Swap();
            }
        };
        auto shot = [&](const std::string& what) {
            const fs::path path = base / ("training-" + what + "-" + size.name + ".png");
            EXPECT_TRUE(renderer->SaveScreenshot(path.string(), &error)) << error;
        };
        frames(2);
        GameControl::m_Main->EndMatchIntro();
        frames(1);
        GameControl::m_Main->StartState(Gameplay::GameStates::Play);
        frames(60);
        shot("play");
        GameControl::m_Main->HandleEnd();
        frames(40);
        engine::GameObject* end = UISystem::FindOpenUIByName("MatchEndMenuUI");
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->GetComponent<Gameplay::SoccerEndUI>()->m_CoinNum, 0);
        shot("end");
        session.world().hooks.render = nullptr;
    }
    fs::remove_all(data);
}

}  // namespace
