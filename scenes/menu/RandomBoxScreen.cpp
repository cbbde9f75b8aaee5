// "RandomBoxUI": nine gift boxes in a grid; each hides one of nine rewards.
#include "engine/core/GameObject.h"
#include "engine/text/Bidi.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "rewards/RandomBoxUI.h"
#include "rewards/RewardPumpkin_A.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "scenes/menu/RewardScreenParts.h"

using engine::Color;
using engine::GameObject;
using engine::World;

namespace toop::menu {

namespace {

// Builds the screen in one pass: the component goes on the root first, then each box is made and
// stored in it. The contents and storage are passed on as pointers into the game assets.
GameObject* BuildBoxes(World& w, GameAssets& a) {
    GameObject* root = engine::CreateCanvasRoot(w, "RandomBoxUI");
    auto* screen = root->AddComponent<RandomBoxUI>();
    screen->m_DataStorage = &a.storage;
    screen->m_Contents = &a.contents;
    screen->m_Rewards = a.contents.m_BoxRewards;
    engine::Ref<RandomBoxUI> ref = screen;
    engine::AddImage(engine::CreateStretched(w, "Dim", &root->transform()), "", {0, 0, 0, 0.55f});
    GameObject* win = kit::Window(w, &root->transform(), {860, 860});
    kit::Label(w, &win->transform(), "Title", "جعبهٔ شانس", 56, {0.5f, 1}, {600, 80}, {0, -60}, kit::kGold);
    kit::Label(w, &win->transform(), "Hint", "یکی از جعبه‌ها را باز کن", 30, {0.5f, 1},
               {600, 50}, {0, -120});
    // Row and column come from a width of three, so the layout is worked out for nine boxes. Box 0
    // gets row 0, column 2 and ends at (190, 150); box 8 gets row 2, column 0 and ends at (-190,
    // -190).
    for (int i = 0; i < RandomBoxUI::kBoxes; ++i) {
        // Read right to left: the first box is at the top right.
        int row = i / 3, col = 2 - i % 3;
        engine::Vector2 at{-190.0f + 190.0f * col, 170.0f - 170.0f * row};
        GameObject* box = engine::CreateUIObject(w, "BtnBox_" + std::to_string(i), &win->transform(),
                                                 {0.5f, 0.5f}, {150, 150}, {at.x, at.y - 20});
        engine::AddImage(box, "", {0, 0, 0, 0});  // takes the press
        engine::AddButton(box, [ref, i] {
            if (ref) ref->BtnBox(i);
        });
        GameObject* light = engine::CreateUIObject(w, "Light", &box->transform(), {0.5f, 0.5f}, {170, 170});
        // At 170 units the light reaches 10 past each side of the 150 box, so it is kept from
        // catching presses.
        engine::AddImage(light, "ui.circle", {1, 0.9f, 0.4f, 0.35f})->raycastTarget = false;
        auto* pumpkin = box->AddComponent<RewardPumpkin_A>();
        pumpkin->m_light = light;
        pumpkin->m_MainImage =
            kit::Picture(w, &box->transform(), "MainImage", "ui.icon.gift", {0.5f, 0.5f}, {132, 132});
        pumpkin->m_RewardImage =
            kit::Picture(w, &box->transform(), "RewardImage", "", {0.5f, 0.5f}, {120, 120});
        // The slot has the same index that the button passes to BtnBox, so a press and its pumpkin
        // stay matched.
        screen->m_RewardPumpkins[i] = pumpkin;
        motion::Glow(light);
    }
    kit::TextButton(w, &win->transform(), "BtnClose", "بستن", kit::kGrey, {0.5f, 0}, {220, 72}, {0, 52},
                    [ref] {
                        if (ref) ref->BtnClose();
                    });
    return root;
}

}  // namespace

void RegisterRandomBoxScreen(World& world, GameAssets& assets) {
    // The template runs later and keeps this pointer, so the assets must outlive the registration.
    GameAssets* a = &assets;
    world.RegisterTemplate("RandomBoxUI", [a](World& w) { return BuildBoxes(w, *a); });
}

}  // namespace toop::menu
