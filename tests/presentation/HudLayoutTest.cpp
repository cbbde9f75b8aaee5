// The HUD from 21:9 down to a portrait phone: nothing off the canvas, and the
// pause button never over the scoreboard (whose ends carry the crests).
#include <gtest/gtest.h>

#include "presentation/HudLayout.h"
#include "tests/engine/UITestFixture.h"

using Gameplay::HudLayout;

namespace {

struct Box {
    float left, right, top, bottom;  // canvas units, y down from the top edge
};

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

TEST(HudLayout, FitsEveryShapeFromPortraitPhoneTo21By9) {
    const struct {
        const char* shape;
        float width, height;  // the window in pixels
    } shapes[] = {{"portrait phone 500x900", 500, 900},
                  {"4:3", 1200, 900},
                  {"16:10", 1440, 900},
                  {"16:9", 1280, 720},
                  {"21:9", 2520, 1080},
                  {"the smallest window", 320, 240}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.shape);
        const float w = 900 * s.width / s.height;  // the canvas is 900 units high
        const auto p = HudLayout::Place(w);
        const float bw = HudLayout::kBoardWidth * p.boardScale, bh = HudLayout::kBoardHeight * p.boardScale;
        const Box board{w / 2 + p.boardPos.x - bw / 2, w / 2 + p.boardPos.x + bw / 2, -p.boardPos.y - bh / 2,
                        -p.boardPos.y + bh / 2};
        const float ps = HudLayout::kPauseSize;
        const Box pause{p.pausePos.x - ps / 2, p.pausePos.x + ps / 2, -p.pausePos.y - ps / 2,
                        -p.pausePos.y + ps / 2};
        for (const Box& b : {board, pause}) {
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right, w);
            EXPECT_GE(b.top, 0);
            EXPECT_LE(b.bottom, 900);
        }
        EXPECT_FALSE(Overlap(board, pause));
        // Readable: never below three quarters of its size on these shapes.
        EXPECT_GE(p.boardScale, 0.75f);
        EXPECT_LE(p.boardScale, 1.0f);
    }
}

namespace {

struct HudOnScreen : uitest::UIFixture {
    engine::GameObject* root = nullptr;
    HudLayout* layout = nullptr;

    void SetUp() override {
        UIFixture::SetUp();
        root = MakeCanvas("MatchUI", 0);
        layout = root->AddComponent<HudLayout>();
        layout->m_MainCanvas = &engine::RectOf(root);
        layout->m_Board = &engine::RectOf(
            engine::CreateUIObject(world, "ScoreBoard", &root->transform(), {0.5f, 1}, {620, 96}, {0, -62}));
        layout->m_Pause = &engine::RectOf(
            engine::CreateUIObject(world, "BtnPause", &root->transform(), {0, 1}, {96, 96}, {70, -62}));
    }
    void ExpectPlacedFor(float canvasWidth) {
        const auto p = HudLayout::Place(canvasWidth);
        EXPECT_EQ(layout->m_Board->anchoredPosition(), p.boardPos) << canvasWidth;
        EXPECT_EQ(layout->m_Board->transform().localScale().x, p.boardScale) << canvasWidth;
        EXPECT_EQ(layout->m_Pause->anchoredPosition(), p.pausePos) << canvasWidth;
    }
};

}  // namespace

// The canvas's width is looked up once per change of the scene, yet a screen
// turned upright, or the HUD put inside a narrower canvas, is followed.
TEST_F(HudOnScreen, FollowsTheScreenAndTheCanvasItSitsIn) {
    Frame();
    ExpectPlacedFor(1600);
    events->screenPixels = {1080, 2340};  // no change to the scene: only the screen
    Frame();
    ExpectPlacedFor(900.0f * 1080 / 2340);
    events->screenPixels = {1600, 900};
    Frame();
    ExpectPlacedFor(1600);
    // Inside another canvas the HUD is an element 800 units narrower than it.
    engine::GameObject* outer = MakeCanvas("Outer", 0);
    root->transform().SetParent(&outer->transform(), false);
    engine::RectOf(root).Stretch(400, 0, 400, 0);
    Frame();
    ExpectPlacedFor(800);
}
