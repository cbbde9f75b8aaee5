// Every shown button of the main menu, its rewards pop-out and the online
// notices can be reached with the mouse at a wide (16:9) and a
// narrow (4:3) screen: it lies on the screen and a press at its centre lands
// on it, not on something drawn over it.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "tests/frontend/MainMenuFixture.h"

namespace toop::testing {

namespace {

struct MainMenuReach : MainMenuRun {
    engine::Button* PressedAt(engine::Vector2 pixel) {
        engine::GameObject* hit = engine::EventSystem::Find(world())->Raycast(pixel);
        for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
            if (auto* b = t->gameObject().GetComponent<engine::Button>()) return b;
        return nullptr;
    }
    // Checks every shown button under `root`; returns how many were checked.
    int CheckAll(engine::GameObject* root, engine::Vector2 pixels, const std::string& what) {
        engine::EventSystem::Find(world())->screenPixels = pixels;
        Step();
        const float scale = pixels.y / engine::Canvas::kReferenceHeight;
        const engine::Vector2 canvas = engine::Canvas::CanvasSizeFor(pixels);
        std::vector<engine::Button*> buttons;
        root->GetComponentsInChildren<engine::Button>(buttons);
        int checked = 0;
        for (engine::Button* b : buttons) {
            if (!b->isActiveAndEnabled()) continue;
            engine::Rect r = engine::RectOf(&b->gameObject()).canvasRect();
            const std::string name = what + " " + b->gameObject().name;
            EXPECT_GE(r.x, 0) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.x + r.width, canvas.x + 0.5f) << name;
            EXPECT_LE(r.y + r.height, canvas.y + 0.5f) << name;
            engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
            EXPECT_EQ(PressedAt({centre.x * scale, centre.y * scale}), b) << name << " is covered";
            ++checked;
        }
        return checked;
    }
};

TEST_F(MainMenuReach, EveryShownButtonAtWideAndNarrowSizes) {
    Start("");
    Step(2);
    for (engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{960, 720}}) {
        const std::string at = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI");
        ASSERT_NE(menu, nullptr);
        // Three cards, six tiles, exit, music, rating, controls, rewards, companion game, the coin panel's
        // "+".
        EXPECT_EQ(CheckAll(menu, size, "MainMenuUI " + at), 3 + 6 + 4 + 2 + 1);
        ASSERT_TRUE(UI::ClickButtonPath("BtnShowRewardsPanel"));
        engine::GameObject* panel = &menu->transform().Find("RewardsPanel")->gameObject();
        EXPECT_EQ(CheckAll(panel, size, "rewards panel " + at), 5);  // four rewards and the close
        ASSERT_TRUE(UI::ClickButtonPath("BtnExitRewardsPanel"));
        for (const char* name : {"DailyCupUI", "PlayerRankingUI"}) {
            engine::GameObject* screen = UISystem::ShowUI(name);
            ASSERT_NE(screen, nullptr) << name;
            EXPECT_EQ(CheckAll(screen, size, std::string(name) + " " + at), 1);  // the close
            UISystem::RemoveUI(name);
        }
        Step();
    }
}

}  // namespace

}  // namespace toop::testing
