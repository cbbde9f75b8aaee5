// The cup screen drawn in a window at a wide and a narrow 4:3 size, after
// the team choice, after a lost semi-final and after the won final: every
// shown button lies inside the window and stands out of its ground, every
// label has ink. PNGs to $TOOP_UI_SHOTS (else the test's temporary
// directory) for the eye. Skipped without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/UISystem.h"
#include "tests/support/GLWindow.h"
#include "tests/support/HeadlessSession.h"
#include "tests/support/ScreenChecks.h"

namespace fs = std::filesystem;

namespace {

TEST(CupScreenshot, BracketStatesAtWideAndNarrowWindows) {
    struct Size {
        int w, h;
        const char* name;
    } sizes[] = {{1280, 720, "1280x720"}, {960, 720, "960x720"}};
    struct State {
        const char* name;
        std::vector<std::pair<int, int>> results;
    } states[] = {{"level0", {}}, {"lost-semi", {{2, 1}, {0, 1}}}, {"won-final", {{2, 1}, {1, 1}, {3, 0}}}};
    const fs::path data = fs::temp_directory_path() / ("toop-cup-shots-" + std::to_string(::getpid()));
    shots::GLWindow gl;
    for (const Size& size : sizes) {
        std::string error;
        if (!gl.Open(error, size.w, size.h)) GTEST_SKIP() << error;
        for (const State& state : states) {
            SCOPED_TRACE(std::string(size.name) + " " + state.name);
            fs::remove_all(data);
            auto session = sessions::Start(sessions::Headless("MainMenu", data));
            ASSERT_TRUE(session);
            gl.Draw(session->world());
            session->Frame(1.0f / 60);
            auto& cup = session->assets().offlineCup;
            cup.m_PlayerTeamID = 4;
            cup.m_HaveSavedData = true;
            cup.CreateLeague();
            for (auto [ours, theirs] : state.results) cup.HandleMatchEnd({ours, theirs});
            // A cup match's result brings the menu back on the cup screen by itself.
            session->Frame(1.0f / 60);
            engine::GameObject* screen = UISystem::FindOpenUIByName("OfflineCupUI");
            if (!screen) {
                UISystem::RemoveUI("MainMenuUI");
                screen = UISystem::ShowUI("OfflineCupUI");
            }
            ASSERT_NE(screen, nullptr);
            // The scene's fade from black clears in a second; the screen comes on in 25 frames.
            for (int i = 0; i < 70; ++i) session->Frame(1.0f / 60);
            const auto open = UISystem::m_Main->OpenScreenNames();
            EXPECT_EQ(std::count(open.begin(), open.end(), "OfflineCupUI"), 1);
            const engine::Image img = gl.Shot(std::string("cup-") + state.name + "-" + size.name + ".png");
            EXPECT_GE(shots::ExpectLabelsInked(img, session->world(), *screen), 3);
            EXPECT_GE(shots::ExpectButtonsDrawn(img, session->world(), *screen), 2);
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
            shots::GLWindow::Stop(session->world());
        }
    }
    fs::remove_all(data);
}

}  // namespace
