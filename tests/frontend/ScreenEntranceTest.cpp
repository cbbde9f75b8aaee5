// Every screen and box the manager opens comes on with an entrance: the
// default for screens and boxes, the scene's choice by name, the template's
// own ScreenEntrance, and a fade for screens without a window.
#include "engine/ui/CanvasGroup.h"
#include "scenes/ScreenKit.h"
#include "scenes/ScreenMotion.h"
#include "tests/screens/ScreenManagerFixture.h"
#include "uianim/ScreenLightEffect.h"
#include "uianim/UIAnimation.h"

using namespace uitest;

namespace {

// Checks which entrance a screen gets and how it looks at its start and end. SetUp registers three
// windowed templates with the manager: one without a choice of its own, one that asks for no
// entrance, and one that grows with a screen light. Each test opens screens through UISystem,
// reads the window's position or scale, or the group's alpha, before a frame runs, and then steps
// frames until the motion should be over.
struct Entrances : ScreenManager {
    void SetUp() override {
        ScreenManager::SetUp();
        // Screens as the screen kit builds them: a root canvas and its "Window".
        for (const char* name : {"Windowed", "Still", "Flashy"}) {
            // The lambda runs when the screen is opened, after this loop has ended, so it takes
            // name by value.
            world.RegisterTemplate(name, [name](World& w) {
                GameObject* root = engine::CreateCanvasRoot(w, name);
                toop::kit::Window(w, &root->transform(), {400, 300}, {0, 50});
                if (std::string(name) == "Still") toop::motion::EnterWith(root, ScreenEntrances::None);
                if (std::string(name) == "Flashy") toop::motion::EnterWith(root, ScreenEntrances::Grow, true);
                return root;
            });
            ui->m_UIPrefabs.push_back(name);
        }
        ui->m_UIData = &assets.uiData;
    }
    static engine::Transform& WindowOf(GameObject* screen) { return *screen->transform().Find("Window"); }
};

TEST_F(Entrances, ScreensSlideInFromTheLeftAndBoxesGrowFromTheFirstFrame) {
    GameObject* screen = UISystem::ShowUI("Windowed");
    // No frame has run since ShowUI, so the starting pose must be set during the opening itself.
    // The y of 50 is the window's own offset from SetUp.
    EXPECT_EQ(WindowOf(screen).localPosition(), engine::Vector3(-400, 50, 0))
        << "off its place before it is drawn";
    UIMessage_A* box = UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    EXPECT_EQ(WindowOf(&box->gameObject()).localScale(), engine::Vector3(0, 0, 0));
    for (int i = 0; i < 30; ++i) Frame();
    // x gets a small tolerance because it is animated; y must still be exactly 50, as the slide is
    // sideways only.
    EXPECT_NEAR(WindowOf(screen).localPosition().x, 0, 1e-3f);
    EXPECT_EQ(WindowOf(screen).localPosition().y, 50);
    EXPECT_EQ(WindowOf(&box->gameObject()).localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(Entrances, TheTemplatesChoiceWinsOverTheScenesAndTheScenesOverTheDefault) {
    // "Windowed" has no choice of its own, so this Grow replaces the default slide and its scale
    // starts at 0. "Still" gets the same Grow, but its template's None wins: full scale, in place.
    ui->m_EntranceOf["Windowed"] = ScreenEntrances::Grow;
    ui->m_EntranceOf["Still"] = ScreenEntrances::Grow;
    GameObject* grown = UISystem::ShowUI("Windowed");
    GameObject* still = UISystem::ShowUI("Still");
    EXPECT_EQ(WindowOf(grown).localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(WindowOf(still).localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(WindowOf(still).localPosition(), engine::Vector3(0, 50, 0));
    // Without an animation component nothing can move the window in later frames either.
    EXPECT_EQ(WindowOf(still).gameObject().GetComponent<UIAnimation>(), nullptr);
}

TEST_F(Entrances, ScreenWithoutAWindowFadesInWholeAndStaysPressable) {
    GameObject* menu = UISystem::ShowUI("Menu");  // the fixture's plain canvas with a button
    auto* group = menu->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
}

TEST_F(Entrances, RewardPopupsGrowAndAFlashyScreenLightsTheScreen) {
    UISystem::ShowCoinReward(5);
    GameObject* popup = UISystem::FindOpenUIByName("CoinRewardUI");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(WindowOf(popup).localScale(), engine::Vector3(0, 0, 0));

    GameObject* light = engine::CreateCanvasRoot(world, "Light", 900);
    // The image starts at alpha 0, so any light measured below was added after this point.
    engine::UIImage* img =
        engine::AddImage(engine::CreateStretched(world, "Img", &light->transform()), "", {1, 1, 1, 0});
    light->AddComponent<ScreenLightEffect>()->m_ScreenImage = img;
    Frame();
    UISystem::ShowUI("Flashy");
    for (int i = 0; i < 10; ++i) Frame();
    // Ten frames have passed since the opening. Only a lower bound is checked, so the exact course
    // of the flash is left open.
    EXPECT_GT(img->color.a, 0.3f) << "lit a sixth of a second after the screen opened";
}

}  // namespace
