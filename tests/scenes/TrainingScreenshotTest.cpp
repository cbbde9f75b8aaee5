// The training match drawn in a window at a wide and a narrow 4:3 size: in
// play, with the pitch and the score bar drawn, and its end screen, which
// pays nothing, with its labels and buttons drawn; PNGs to $TOOP_UI_SHOTS
// (else the test's temporary directory) for the eye. Skipped without a display.
#include <gtest/gtest.h>

#include <filesystem>

#include "match/GameControl.h"
#include "presentation/SoccerEndUI.h"
#include "screens/UISystem.h"
#include "tests/support/GLWindow.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/ScreenChecks.h"

namespace fs = std::filesystem;
using Gameplay::GameControl;

namespace {

TEST(TrainingScreenshot, PlayAndEndScreenAtWideAndNarrowWindows) {
    struct Size {
        int w, h;
        const char* name;
    } sizes[] = {{1280, 720, "1280x720"}, {960, 720, "960x720"}};
    const fs::path data = fs::temp_directory_path() / ("toop-training-shots-" + std::to_string(::getpid()));
    shots::GLWindow gl;
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        std::string error;
        if (!gl.Open(error, size.w, size.h)) GTEST_SKIP() << error;
        fs::remove_all(data);
        auto session = sessions::Start(sessions::Headless("Soccer_Scene_1", data));
        ASSERT_TRUE(session);
        gl.Draw(session->world());
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) session->Frame(1.0f / 30);
        };
        auto shot = [&](const std::string& what) {
            return gl.Shot("training-" + what + "-" + size.name + ".png");
        };
        frames(2);
        GameControl::m_Main->EndMatchIntro();
        frames(1);
        GameControl::m_Main->StartState(Gameplay::GameStates::Play);
        frames(60);
        engine::Image play = shot("play");
        // The middle of the frame is grass; the score bar at the top has its labels.
        const engine::Color grass = shots::Mean(play, shots::FromFractions(play, 0.3f, 0.5f, 0.45f, 0.65f));
        EXPECT_GT(grass.g, grass.r + 0.1f);
        EXPECT_GT(grass.g, grass.b + 0.1f);
        engine::GameObject* hud = UISystem::FindOpenUIByName("MatchUI");
        ASSERT_NE(hud, nullptr);
        EXPECT_GT(shots::ExpectLabelsInked(play, session->world(), *hud), 0);
        GameControl::m_Main->HandleEnd();
        frames(40);
        engine::GameObject* end = UISystem::FindOpenUIByName("MatchEndMenuUI");
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->GetComponent<Gameplay::SoccerEndUI>()->m_CoinNum, 0);
        engine::Image endShot = shot("end");
        EXPECT_GE(shots::ExpectLabelsInked(endShot, session->world(), *end), 3);
        EXPECT_GE(shots::ExpectButtonsDrawn(endShot, session->world(), *end), 2);
        shots::GLWindow::Stop(session->world());
    }
    fs::remove_all(data);
}

}  // namespace
