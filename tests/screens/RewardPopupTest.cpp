// Reward pop-ups: which template each operation opens and fills, their
// sorting order, their three seconds of game time, and pauses holding them.
#include "engine/input/Input.h"
#include "tests/screens/ScreenManagerFixture.h"

using namespace uitest;

namespace {

// A missing child gives a marker text, so the comparison fails with a readable message instead of
// crashing on a null pointer.
std::string TextOf(GameObject* popup, const std::string& child) {
    engine::Text* t = UISystem::FindText(popup, child);
    return t ? t->text : "<none>";
}

struct RewardCase {
    const char* what;
    // The call under test, stored so that one loop can run operations with different parameters.
    std::function<void()> show;
    std::string screen;
    std::vector<std::pair<std::string, std::string>> texts;  // child, value
    std::string icon;                                        // "img-icon" picture, "" when not checked
};

// Runs no frame between opening and checking, so texts, picture and order must be set within the
// call itself.
TEST_F(ScreenManager, EachRewardOperationFillsItsTemplate) {
    // ShowReward takes the title before the icon, ShowUpgradeReward the icon before the title;
    // swapping them would still compile. In the coin case the amount 50 is the text expected, not
    // the second number, 7.
    const std::vector<RewardCase> cases = {
        {"coin kind",
         [] { UISystem::ShowReward("coin", 50, 7, "", ""); },
         "CoinRewardUI",
         {{"text-amount", "50"}},
         ""},
        {"gem kind",
         [] { UISystem::ShowReward("gem", 3, 0, "", ""); },
         "GemRewardUI",
         {{"text-amount", "3"}},
         ""},
        {"turn kind",
         [] { UISystem::ShowReward("turn", 2, 0, "", ""); },
         "TurnRewardUI",
         {{"text-amount", "2"}},
         ""},
        {"wheel kind",
         [] { UISystem::ShowReward("wheel", 120, 0, "", ""); },
         "WheelRewardMsg",
         {{"text-amount", "120"}},
         ""},
        {"upgrade kind",
         [] { UISystem::ShowReward("upgrade", 0, 0, "ﻉﺮﺳ", "icon-speed"); },
         "UpgradeRewardUI",
         {{"text-title", "ﻉﺮﺳ"}},
         "icon-speed"},
        {"coins", [] { UISystem::ShowCoinReward(75); }, "CoinRewardUI", {{"text-amount", "75"}}, ""},
        {"gems", [] { UISystem::ShowGemReward(4); }, "GemRewardUI", {{"text-amount", "4"}}, ""},
        {"coins and gems",
         [] { UISystem::ShowCoinGemReward(30, 2); },
         "CoinGemRewardUI",
         {{"coin-text-amount", "30"}, {"gem-text-amount", "2"}},
         ""},
        {"upgrade",
         [] { UISystem::ShowUpgradeReward("icon-shot", "ﺕﻮﺷ"); },
         "UpgradeRewardUI",
         {{"text-title", "ﺕﻮﺷ"}},
         "icon-shot"},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so the check does not depend on where earlier cases left the
        // counter.
        int layer = ui->m_LayerOrder;
        c.show();
        ASSERT_EQ(ui->m_UIStack.size(), 1u);
        GameObject* popup = ui->m_UIStack[0].get();
        EXPECT_EQ(popup->name, c.screen);
        // Pop-ups have the fixed order 150 instead of one taken from the screen counter, yet
        // opening one still moves that counter on by one.
        EXPECT_EQ(OrderOf(popup), 150);
        EXPECT_EQ(ui->m_LayerOrder, layer + 1) << "opened as a screen";
        for (const auto& [child, value] : c.texts) EXPECT_EQ(TextOf(popup, child), value) << child;
        if (!c.icon.empty()) {
            EXPECT_EQ(UISystem::FindImage(popup, "img-icon")->sprite, c.icon);
        }
        // The next case expects to find its pop-up alone on the stack.
        UISystem::RemoveUI(popup);
    }
}

// "Coin" is there because kinds are matched with their case. The unchanged layer counter shows
// that no screen was opened and closed again unseen.
TEST_F(ScreenManager, UnknownRewardKindShowsNothing) {
    UISystem::ShowReward("nothing", 5, 0, "", "");
    UISystem::ShowReward("Coin", 5, 0, "", "");
    Frame();
    EXPECT_TRUE(ui->m_UIStack.empty());
    EXPECT_EQ(ui->m_LayerOrder, 1);
}

// The pop-ups open at 0, 1 and 2 s and are due at 3, 4 and 5 s. The checks fall at 3.05, 4.05 and
// 5.05 s, and one pop-up has gone by each; a timer shared between them would break this.
TEST_F(ScreenManager, PopupsInARowEachLeaveThreeSecondsAfterTheirOwnOpening) {
    UISystem::ShowCoinReward(10);
    Seconds(1);
    UISystem::ShowCoinReward(20);
    Seconds(1);
    UISystem::ShowCoinReward(30);
    ASSERT_EQ(ui->m_UIStack.size(), 3u);
    for (auto& p : ui->m_UIStack) EXPECT_EQ(OrderOf(p.get()), 150);
    Seconds(1.05f);  // 3 s after the first
    ASSERT_EQ(ui->m_UIStack.size(), 2u);
    // The oldest remaining pop-up is at the front, so "20" shows that the first left and not the
    // latest.
    EXPECT_EQ(TextOf(ui->m_UIStack[0].get(), "text-amount"), "20");
    Seconds(1);
    ASSERT_EQ(ui->m_UIStack.size(), 1u);
    EXPECT_EQ(TextOf(ui->m_UIStack[0].get(), "text-amount"), "30");
    Seconds(1);
    EXPECT_TRUE(ui->m_UIStack.empty());
}

// Game time adds up to 2 + 1.1 = 3.1 s, just past the three seconds; the 10 s at scale 0 add
// nothing.
TEST_F(ScreenManager, PauseHoldsPopupsUntilTimeRunsAgain) {
    UISystem::ShowGemReward(1);
    Seconds(2);
    world.SetTimeScale(0);
    Seconds(10);
    EXPECT_EQ(ui->m_UIStack.size(), 1u);
    world.SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_TRUE(ui->m_UIStack.empty());
}

TEST_F(ScreenManager, PopupDrawsAboveBoxesUntilTheFiftyFirst) {
    UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    UISystem::ShowCoinReward(1);
    GameObject* popup = UISystem::FindOpenUIByName("CoinRewardUI");
    Frame();
    const engine::UIFrame& f = engine::EventSystem::Find(world)->frame();
    ASSERT_GE(f.canvases.size(), 2u);
    // The last canvas in the frame is drawn on top of the others.
    EXPECT_EQ(f.canvases.back().canvas, popup->GetComponent<engine::Canvas>());
    // Moves the box counter past the pop-ups' fixed 150 by hand, which saves opening dozens of
    // boxes. From there on a box covers a pop-up.
    ui->m_MessageLayerOrder = 151;
    UIMessage_A* late = UISystem::ShowMessage("UIMessage_A", 1, "t", "");
    EXPECT_GT(OrderOf(&late->gameObject()), OrderOf(popup));
}

// The wait runs past the three seconds, when the pop-up's own timer would have closed it. The
// timer must not take the menu in its place, which is now the one open screen.
TEST_F(ScreenManager, PopupClosedEarlyIsNotClosedTwice) {
    UISystem::ShowCoinReward(1);
    UISystem::RemoveUI("CoinRewardUI");
    UISystem::ShowUI("Menu");
    Seconds(3.5f);
    EXPECT_EQ(ui->OpenScreenNames(), (std::vector<std::string>{"Menu"}));
}

// The opposite of a message box: a pop-up is only shown, so a button it covers must still work.
TEST_F(ScreenManager, PopupLetsPressesThroughToTheScreenBelow) {
    GameObject* menu = UISystem::ShowUI("Menu");
    int presses = 0;
    menu->transform().Find("BtnOk")->gameObject().GetComponent<engine::Button>()->AddListener(
        [&] { ++presses; });
    auto* rt = menu->transform().Find("BtnOk")->gameObject().GetComponent<engine::RectTransform>();
    rt->SetAnchoredPosition({0, 170});  // under the pop-up's card
    UISystem::ShowCoinReward(5);
    Frame();
    world.hooks.readInput = [](World& w) {
        // The button was moved up 170 canvas units, which at 0.8 pixels a unit is 136 pixels, so
        // the press lands at (640, 496).
        w.input.SetMousePosition({640, 360 + 170 * 0.8f});
        w.input.SetMouseButton(0, true);
        w.input.SetMouseButton(0, false);
    };
    Frame();
    EXPECT_EQ(presses, 1);
}

}  // namespace
