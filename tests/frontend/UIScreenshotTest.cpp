// A message box over a 3D scene under a real display (Xvfb in CI): the box
// draws where its layout says, and the frame is written as a PNG for the eye
// (to $TOOP_UI_SHOTS when set, else the test's temporary directory). Skipped
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/text/Bidi.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRenderer.h"
#include "frontend/UIMessage_A.h"
#include "frontend/UIMessage_B.h"
#include "frontend/UISystem.h"
#include "scenes/GameAssets.h"
#include "scenes/MessageTemplates.h"
#include "scenes/art/GalleryStadium.h"
#include "scenes/art/InterfaceIcons.h"

namespace {

using namespace engine;

class UIScreenshot : public ::testing::Test {
protected:
    std::unique_ptr<Window> window;
    std::unique_ptr<GLRenderer> renderer;
    World world;
    toop::GameAssets assets;
    UIRenderer ui;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        std::string error;
        WindowOptions o;
        o.vsync = false;
        window = Window::Open(o, error);
        if (!window) GTEST_SKIP() << "no GL window: " << error;
        renderer = GLRenderer::Create(*window, error);
        ASSERT_TRUE(renderer) << error;
        world.log.echo = false;
        assets.graphics.m_Graphics = {"msg-no-internet",  "msg-coins",        "",
                                      "msg-video-closed", "msg-reward-wheel", "msg-gift-box",
                                      "msg-star-player"};
        toop::art::BuildGalleryStadium(world);
        toop::RegisterMessageTemplates(world, assets);
        auto* uis = world.CreateGameObject("UISystem")->AddComponent<UISystem>();
        uis->m_UIPrefabs = toop::MessageTemplateNames();
        world.hooks.render = [this](World& w) {
            ui.Submit(w, renderer->overlay());
            renderer->Render(w);
        };
    }
    void TearDown() override {
        world.hooks.render = nullptr;
        renderer.reset();
        window.reset();
    }
    std::string Shot(const std::string& name) {
        const char* dir = std::getenv("TOOP_UI_SHOTS");
        std::filesystem::path base = dir ? dir : ::testing::TempDir();
        std::string path = (base / name).string(), error;
        EXPECT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
        return path;
    }
    Color PixelAt(const Image& img, Vector2 p) {  // p: screen point, origin bottom left
        int x = std::clamp(static_cast<int>(p.x), 0, img.width - 1);
        int y = std::clamp(img.height - 1 - static_cast<int>(p.y), 0, img.height - 1);
        const uint8_t* px = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
    }
};

TEST_F(UIScreenshot, QuestionBoxOverTheStadium) {
    world.Frame(1 / 60.0f);
    UIMessage_A* box = UISystem::ShowMessage(
        "UIMessage_A", 3, ToDisplayForm("پیش از رفتن، به بازی امتیاز می‌دهی؟"),
        "msg-star-player");
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 3; ++i) world.Frame(1 / 60.0f);
    std::string path = Shot("ui-message-a.png"), error;
    Image img;
    ASSERT_TRUE(LoadPng(path, img, error)) << error;
    // The panel is dark blue where the layout puts it; the dimmed stadium is darker than the panel's edge is
    // bright.
    Rect panel = box->transform().Find("Window")->gameObject().GetComponent<RectTransform>()->canvasRect();
    float scale = img.height / 900.0f;
    Color inside = PixelAt(img, {(panel.x + 60) * scale, (panel.y + panel.height * 0.5f) * scale});
    EXPECT_LT(inside.r, 0.25f);
    EXPECT_GT(inside.b, inside.r);
    Color yes = PixelAt(img, {(panel.x + panel.width * 0.5f + 125) * scale, (panel.y + 76) * scale});
    EXPECT_GT(yes.g, yes.r) << "the yes button is green";
}

TEST_F(UIScreenshot, OfferBoxWithASecondPicture) {
    world.Frame(1 / 60.0f);
    UIMessage_B* box = UISystem::ShowMessage_B("UIMessage_B", 0,
                                               ToDisplayForm("یک ویدیو تماشا کن و 50 سکه رایگان بگیر."), "");
    ASSERT_NE(box, nullptr);
    if (UIImage* fade = UISystem::FindImage(&box->gameObject(), "MessageImageFade_2")) {
        fade->sprite = "msg-coins";
        fade->gameObject().SetActive(true);
    }
    UISystem::ShowCoinReward(50);
    for (int i = 0; i < 3; ++i) world.Frame(1 / 60.0f);
    Shot("ui-message-b.png");
}

TEST_F(UIScreenshot, PurchaseConfirmationAndInformation) {
    world.Frame(1 / 60.0f);
    UIMessage_A* info = UISystem::ShowMessage(
        "UIMessage_A", 1, ToDisplayForm("اتصال اینترنت برقرار نیست.\nلطفا اتصال خود را بررسی کن."),
        "msg-no-internet");
    for (int i = 0; i < 2; ++i) world.Frame(1 / 60.0f);
    Shot("ui-message-info.png");
    info->CloseMessage();
    UIMessage_A* buy =
        UISystem::ShowMessage("UIMessage_A", 5, ToDisplayForm("این توپ را می‌خری؟"), "");
    GameObject* box = &buy->gameObject();
    UISystem::FindText(box, "main-txt")->text = ToDisplayForm("توپ طلایی");
    UIImage* item = UISystem::FindImage(box, "MessageImageUnlockItems");
    item->sprite = "msg-coins";
    item->gameObject().SetActive(true);
    UISystem::FindImage(box, "CoinAmountObj")->gameObject().SetActive(true);
    UISystem::FindText(box, "CoinCount")->text = "250";
    for (int i = 0; i < 2; ++i) world.Frame(1 / 60.0f);
    Shot("ui-message-purchase.png");
}

TEST_F(UIScreenshot, RewardPopups) {
    world.Frame(1 / 60.0f);
    UISystem::ShowCoinGemReward(120, 3);
    for (int i = 0; i < 2; ++i) world.Frame(1 / 60.0f);
    Shot("ui-popup-coingem.png");
    UISystem::RemoveUI("CoinGemRewardUI");
    UISystem::ShowUpgradeReward("msg-star-player", ToDisplayForm("سرعت بیشتر"));
    for (int i = 0; i < 2; ++i) world.Frame(1 / 60.0f);
    Shot("ui-popup-upgrade.png");
}

TEST_F(UIScreenshot, IconSheet) {
    GameObject* canvas = CreateCanvasRoot(world, "Sheet", 5);
    AddImage(CreateStretched(world, "Back", &canvas->transform()), {}, Color{0.12f, 0.16f, 0.28f});
    GameObject* grid = CreateStretched(world, "Grid", &canvas->transform(), 60, 60, 60, 60);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {150, 150};
    layout->spacing = {30, 30};
    for (const std::string& name : toop::art::InterfaceIconNames())
        AddImage(CreateUIObject(world, name, &grid->transform()), "ui.icon." + name);
    for (const char* name : {"ui.panel", "ui.button", "ui.circle"})
        AddImage(CreateUIObject(world, name, &grid->transform()), name, Color{0.5f, 0.8f, 0.6f});
    for (int i = 0; i < 2; ++i) world.Frame(1 / 60.0f);
    Shot("ui-icons.png");
}

}  // namespace
