// Message boxes, reward pop-ups and the icon sheet over a 3D scene under a
// real display (Xvfb in CI): each draws where its layout says, with ink in its
// labels and buttons that stand out; the frames are kept as PNGs for the eye
// (in $TOOP_UI_SHOTS when set). Skipped without a display.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/text/Bidi.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "scenes/GameAssets.h"
#include "scenes/MessageTemplates.h"
#include "scenes/art/GalleryStadium.h"
#include "scenes/art/InterfaceIcons.h"
#include "screens/UIMessage_A.h"
#include "screens/UIMessage_B.h"
#include "screens/UISystem.h"
#include "tests/support/GLWindow.h"
#include "tests/support/ScreenChecks.h"

namespace {

using namespace engine;

// Draws message boxes, reward pop-ups and a sheet of icons in a real window and checks the pixels
// of the captured frames. SetUp builds the stadium, registers the message templates and then gives
// their names to the UISystem, through which the tests show their screens. A test shows a screen,
// lets it settle, takes a shot and compares the image with rectangles read from the layout. The
// icon sheet builds its own canvas instead of using a message.
class UIScreenshot : public ::testing::Test {
protected:
    shots::GLWindow gl;
    World world;
    toop::GameAssets assets;

    void SetUp() override {
        std::string error;
        // The skip returns from SetUp at once, so neither the scene nor the test body runs without
        // a window. TearDown still runs, with a world in which nothing was built.
        if (!gl.Open(error)) GTEST_SKIP() << error;
        world.log.echo = false;
        assets.graphics.m_Graphics = {"msg-no-internet",  "msg-coins",        "",
                                      "msg-video-closed", "msg-reward-wheel", "msg-gift-box",
                                      "msg-star-player"};
        toop::art::BuildGalleryStadium(world);
        toop::RegisterMessageTemplates(world, assets);
        auto* uis = world.CreateGameObject("UISystem")->AddComponent<UISystem>();
        uis->m_UIPrefabs = toop::MessageTemplateNames();
        gl.Draw(world);
    }
    void TearDown() override { shots::GLWindow::Stop(world); }
    void Frames(int n) {
        // One frame is a sixtieth of a second, so the 30 frames of Settle make half a second of
        // world time.
        for (int i = 0; i < n; ++i) world.Frame(1 / 60.0f);
    }
    // Boxes and pop-ups grow in over 25 frames: a shot before then shows a speck.
    void Settle() { Frames(30); }
    // The frame as a PNG, with the labels and buttons of `screen` seen in it.
    Image ShotOf(const std::string& name, GameObject& screen) {
        Image img = gl.Shot(name);
        EXPECT_GT(shots::ExpectLabelsInked(img, world, screen), 0) << name;
        EXPECT_GT(shots::ExpectButtonsDrawn(img, world, screen), 0) << name;
        return img;
    }
    // Canvas points count y up from the bottom edge, with 900 units to the height, while image
    // rows count down from the top. In an image 720 high, s is 0.8, so the point (100, 200) reads
    // column 80 and row 720 - 1 - 160 = 559.
    static Color CanvasPixel(const Image& img, Vector2 canvasPoint) {
        const float s = img.height / 900.0f;
        return shots::At(img, static_cast<int>(canvasPoint.x * s),
                         img.height - 1 - static_cast<int>(canvasPoint.y * s));
    }
};

TEST_F(UIScreenshot, QuestionBoxOverTheStadium) {
    Frames(1);
    UIMessage_A* box = UISystem::ShowMessage(
        "UIMessage_A", 3, ToDisplayForm("پیش از رفتن، به بازی امتیاز می‌دهی؟"),
        "msg-star-player");
    ASSERT_NE(box, nullptr);
    Settle();
    Image img = ShotOf("ui-message-a.png", box->gameObject());
    // The panel is dark blue where the layout puts it; the yes button on it is green.
    Rect panel = box->transform().Find("Window")->gameObject().GetComponent<RectTransform>()->canvasRect();
    // One pixel stands for the whole panel: 60 units in from its left edge, at half its height. A
    // layout that puts text or a button there changes what is measured.
    Color inside = CanvasPixel(img, {panel.x + 60, panel.y + panel.height * 0.5f});
    // The colours are checked by how their channels compare, not by exact values, so a slightly
    // different shade still passes.
    EXPECT_LT(inside.r, 0.25f);
    EXPECT_GT(inside.b, inside.r);
    // The point lies 125 units right of the panel's middle and 76 above its bottom edge. It is
    // tied to the layout: if the yes button moves, this point must move with it.
    Color yes = CanvasPixel(img, {panel.x + panel.width * 0.5f + 125, panel.y + 76});
    EXPECT_GT(yes.g, yes.r) << "the yes button is green";
}

TEST_F(UIScreenshot, OfferBoxWithASecondPicture) {
    Frames(1);
    UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0,
                                               ToDisplayForm("یک ویدیو تماشا کن و 50 سکه رایگان بگیر."), "");
    ASSERT_NE(box, nullptr);
    if (UIImage* fade = UISystem::FindImage(&box->gameObject(), "MessageImageFade_2")) {
        // The second picture is given its sprite and switched on before Settle, so that it is
        // already in place when the shot is taken.
        fade->sprite = "msg-coins";
        fade->gameObject().SetActive(true);
    }
    Settle();
    ShotOf("ui-message-b.png", box->gameObject());
    // The offer box is still open here, so the reward is drawn over it. The label check below gets
    // only the reward's own object, and the box's labels cannot satisfy it.
    UISystem::ShowCoinReward(50);
    Settle();
    GameObject* reward = UISystem::FindOpenUIByName("CoinRewardUI");
    ASSERT_NE(reward, nullptr);
    // Taken with gl.Shot and not ShotOf, which would also demand at least one drawn button.
    Image img = gl.Shot("ui-message-b-reward.png");
    EXPECT_GT(shots::ExpectLabelsInked(img, world, *reward), 0) << "the amount over the box";
}

TEST_F(UIScreenshot, PurchaseConfirmationAndInformation) {
    Frames(1);
    UIMessage_A* info = UISystem::ShowMessage(
        "UIMessage_A", 1, ToDisplayForm("اتصال اینترنت برقرار نیست.\nلطفا اتصال خود را بررسی کن."),
        "msg-no-internet");
    Settle();
    ShotOf("ui-message-info.png", info->gameObject());
    // Both messages use the UIMessage_A template, so the first is closed before the second is
    // asked for.
    info->CloseMessage();
    UIMessage_A* buy =
        UISystem::ShowMessage("UIMessage_A", 5, ToDisplayForm("این توپ را می‌خری؟"), "");
    // ShowMessage is given only the question. The item's name, picture and price are written into
    // the box afterwards, each found by its object's name, so renaming one of those in the
    // template breaks this test.
    GameObject* box = &buy->gameObject();
    UISystem::FindText(box, "main-txt")->text = ToDisplayForm("توپ طلایی");
    UIImage* item = UISystem::FindImage(box, "MessageImageUnlockItems");
    item->sprite = "msg-coins";
    item->gameObject().SetActive(true);
    UISystem::FindImage(box, "CoinAmountObj")->gameObject().SetActive(true);
    UISystem::FindText(box, "CoinCount")->text = "250";
    Settle();
    Image img = ShotOf("ui-message-purchase.png", *box);
    // The item's picture is drawn: the coin sprite is no flat panel.
    const Rect picture = item->gameObject().GetComponent<RectTransform>()->canvasRect();
    // FromCanvas turns canvas units into pixels of this very image, so the check does not depend
    // on one window size.
    EXPECT_GT(shots::Ink(img, shots::FromCanvas(picture, img)), 50) << "the item's picture";
}

TEST_F(UIScreenshot, RewardPopups) {
    Frames(1);
    UISystem::ShowCoinGemReward(120, 3);
    Settle();
    GameObject* both = UISystem::FindOpenUIByName("CoinGemRewardUI");
    ASSERT_NE(both, nullptr);
    Image img = gl.Shot("ui-popup-coingem.png");
    // At least two labels must have ink, as one alone would leave either the coins or the gems
    // unseen.
    EXPECT_GE(shots::ExpectLabelsInked(img, world, *both), 2) << "the coins and the gems";
    // Removed so that the first pop-up does not appear in the shot of the second.
    UISystem::RemoveUI("CoinGemRewardUI");
    UISystem::ShowUpgradeReward("msg-star-player", ToDisplayForm("سرعت بیشتر"));
    Settle();
    GameObject* upgrade = UISystem::FindOpenUIByName("UpgradeRewardUI");
    ASSERT_NE(upgrade, nullptr);
    img = gl.Shot("ui-popup-upgrade.png");
    EXPECT_GT(shots::ExpectLabelsInked(img, world, *upgrade), 0) << "the upgrade's title";
}

TEST_F(UIScreenshot, IconSheet) {
    // This colour fills the sheet and is also what each cell is compared with at the end, so both
    // uses must share one value.
    const Color back{0.12f, 0.16f, 0.28f};
    GameObject* canvas = CreateCanvasRoot(world, "Sheet", 5);
    AddImage(CreateStretched(world, "Back", &canvas->transform()), {}, back);
    GameObject* grid = CreateStretched(world, "Grid", &canvas->transform(), 60, 60, 60, 60);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Each column takes 150 + 30 = 180 units, less the last gap. With margins of 60 on a canvas
    // 1600 wide, 1480 units remain and eight cells fit, as 8 * 150 + 7 * 30 = 1410.
    layout->cellSize = {150, 150};
    layout->spacing = {30, 30};
    std::vector<GameObject*> cells;
    for (const std::string& name : toop::art::InterfaceIconNames())
        cells.push_back(
            &AddImage(CreateUIObject(world, name, &grid->transform()), "ui.icon." + name)->gameObject());
    for (const char* name : {"ui.panel", "ui.button", "ui.circle"})
        cells.push_back(
            &AddImage(CreateUIObject(world, name, &grid->transform()), name, Color{0.5f, 0.8f, 0.6f})
                 ->gameObject());
    Settle();
    Image img = gl.Shot("ui-icons.png");
    // Each cell shows its icon: much of it is not the sheet's ground.
    for (GameObject* cell : cells) {
        const shots::Box box = shots::FromCanvas(cell->GetComponent<RectTransform>()->canvasRect(), img);
        // ASSERT ends the test at a cell with no pixels in the image, before a share of nothing is
        // asked for.
        ASSERT_GT(box.area(), 0) << cell->name << " lies off the sheet";
        // More than a tenth of the cell must differ from the ground: in a box of 100 by 100
        // pixels, over 1000 of them.
        EXPECT_LT(shots::ShareNear(img, box, back), 0.9f) << cell->name << " is empty";
    }
}

}  // namespace
