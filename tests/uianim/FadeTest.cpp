// Panel fades (AlphaAnim), the scene's fade from black (FadeControl), the
// screen flash (ScreenLightEffect) and the splash fade (FadeSystem).
#include "engine/ui/CanvasGroup.h"
#include "tests/uianim/AnimFixture.h"
#include "uianim/AlphaAnim.h"
#include "uianim/FadeControl.h"
#include "uianim/FadeSystem.h"
#include "uianim/ScreenLightEffect.h"

using namespace animtest;

namespace {

// The fade and the canvas group it drives sit on the same element, so switching the element off
// also switches off the fade itself.
struct Fades : AnimFixture {
    engine::CanvasGroup* group = nullptr;
    AlphaAnim* fade = nullptr;
    void SetUp() override {
        // The base set-up comes first because it makes the element. The frame at the end lets the
        // fade start before a test uses it.
        AnimFixture::SetUp();
        group = element->AddComponent<engine::CanvasGroup>();
        fade = element->AddComponent<AlphaAnim>();
        fade->m_CanvasGroup = group;
        Frame();
    }
};

TEST_F(Fades, FadeInStepsATenthPerFrameToExactlyOne) {
    fade->StartFadeIn(true);
    EXPECT_EQ(group->alpha, 0);
    Frame();
    EXPECT_FLOAT_EQ(group->alpha, 0.1f);
    Frame();
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    // Twelve frames in all, two more than needed. Adding 0.1 ten times in floats need not give
    // exactly 1, so the exact comparison requires the fade to settle on its end value and stay
    // there.
    Frames(10);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(Fades, FadeOutWithChangeActiveSwitchesOffWithoutItStaysOnInvisible) {
    for (bool changeActive : {true, false}) {
        SCOPED_TRACE(changeActive);
        // The first round leaves the element switched off, so it is switched on again for the
        // second.
        element->SetActive(true);
        fade->StartFadeOut(changeActive);
        world.SetTimeScale(0);  // frame steps: a paused match fades the same
        Frames(15);
        world.SetTimeScale(1);
        EXPECT_EQ(group->alpha, 0);
        EXPECT_EQ(element->activeSelf(), !changeActive);
    }
    // A fade-in with changeActive brings the switched-off panel back.
    element->SetActive(false);
    // The start is called while the panel is still off, so it has to switch the panel on before
    // the frames can carry the fade.
    fade->StartFadeIn(true);
    Frames(12);
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(Fades, FadeCutShortByDeactivationEndsAtItsFinalAlpha) {
    fade->StartFadeIn(false);
    Frames(3);
    // After three frames the alpha is only about 0.3. No frame runs between the switches and the
    // check, so the end value must be set by the switching itself.
    element->SetActive(false);
    element->SetActive(true);
    EXPECT_EQ(group->alpha, 1) << "not stuck half transparent";
}

TEST_F(AnimFixture, FadeWithoutCanvasGroupDoesNothingAndSaysSoOnce) {
    auto* fade = element->AddComponent<AlphaAnim>();
    Frame();
    // Both starts ask for a change of active state. Without a group neither may touch it, or the
    // panel would vanish with no fade to bring it back.
    fade->StartFadeOut(true);
    fade->StartFadeIn(true);
    Frames(15);
    EXPECT_TRUE(element->activeSelf());
    EXPECT_EQ(Logged("AlphaAnim: Screen/Badge has no canvas group"), 1);
}

// A scene as the game builds them: a fade canvas over everything.
struct SceneFade : AnimFixture {
    engine::UIImage* black = nullptr;
    void SetUp() override {
        AnimFixture::SetUp();
        // The image pointer is filled in by the scene builder, so it is valid only once the scene
        // has been loaded below.
        world.RegisterScene("Fresh", [this](World& w) {
            GameObject* root = engine::CreateCanvasRoot(w, "SceneFade", 1000);
            GameObject* img = engine::CreateStretched(w, "Black", &root->transform());
            black = engine::AddImage(img, "", {0, 0, 0, 1});
            root->AddComponent<FadeControl>()->m_FadeImage = black;
        });
        world.LoadSceneNow("Fresh");
    }
};

TEST_F(SceneFade, FreshSceneStartsBlackAndClearsInOneSecond) {
    Frame();
    EXPECT_TRUE(black->enabled());
    EXPECT_GT(black->color.a, 0.95f);
    EXPECT_EQ(FadeControl::m_Current.get(),
              black->gameObject().transform().parent()->gameObject().GetComponent<FadeControl>());
    // Thirty frames have now passed, half of the second the fade takes, so half of the black is
    // left.
    Frames(29);
    EXPECT_NEAR(black->color.a, 0.5f, 0.02f);
    Frames(28);
    EXPECT_TRUE(black->enabled()) << "still clearing at 0.95 s";
    Frames(5);
    EXPECT_FALSE(black->enabled()) << "gone after a second";
    FadeControl::m_Current->StartFadeOut();
    // Seventy frames go past the end of the one-second fade. The image stays enabled this time,
    // unlike after clearing.
    Frames(70);
    EXPECT_TRUE(black->enabled());
    EXPECT_EQ(black->color.a, 1) << "a fade to black stays black";
    EXPECT_EQ(black->color.r + black->color.g + black->color.b, 0);
}

TEST_F(AnimFixture, FlashLightsUpAndEndsClearWithinAThirdOfASecond) {
    GameObject* cover = engine::CreateStretched(world, "Light", &canvas->transform());
    engine::UIImage* img = engine::AddImage(cover, "", {1, 1, 1, 0});
    auto* flash = cover->AddComponent<ScreenLightEffect>();
    flash->m_ScreenImage = img;
    Frame();
    flash->SetColor({1, 0.9f, 0.3f, 1});
    // Choosing the colour must not light the screen: its alpha of 1 is not shown before the effect
    // starts.
    EXPECT_EQ(img->color.a, 0);
    flash->StartEffect();
    float brightest = 0;
    // Nineteen frames stop just short of the 20 that make a third of a second. The peak on the way
    // is 0.6, whatever alpha the colour had.
    for (int i = 0; i < 19; ++i) {
        Frame();
        brightest = std::max(brightest, img->color.a);
    }
    EXPECT_NEAR(brightest, 0.6f, 0.01f);
    EXPECT_GT(img->color.a, 0) << "still lit at 19 frames";
    Frames(2);
    EXPECT_EQ(img->color.r, 1);
    EXPECT_EQ(img->color.a, 0);
}

TEST_F(AnimFixture, SplashFadeClearsAtItsSpeedAndABadSpeedNeverLeavesItBlack) {
    auto* fade = world.CreateGameObject("Fade")->AddComponent<FadeSystem>();
    Frame();
    // The speed is alpha per second: at 0.5, half is left after one second and the fade is over
    // after two.
    fade->StartFadeIn(0.5f);
    Seconds(1);
    EXPECT_NEAR(fade->Alpha, 0.5f, 0.01f);
    EXPECT_EQ(engine::EventSystem::Find(world)->immediateQuads().size(), 1u) << "drawn while fading";
    Seconds(1.05f);
    EXPECT_FALSE(fade->Fading);
    EXPECT_TRUE(engine::EventSystem::Find(world)->immediateQuads().empty());
    // A speed of 0 would never reach the end, so the fade is given up at once and the screen left
    // clear.
    fade->StartFadeIn(0);
    Frame();
    EXPECT_FALSE(fade->Fading);
    EXPECT_EQ(Logged("FadeSystem: Fade was asked to fade at a speed of 0 or less"), 1);
}

}  // namespace
