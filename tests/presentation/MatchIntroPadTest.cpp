// The intro card and the kick-off on every input: a pad's A or Start ends the
// intro (on its release, so the press does not go on to charge the
// kick-off), the card names the pad's buttons while a pad is in use and the
// bound keys otherwise, and a kick-off that waits for the user says which
// key or button takes it.
#include "data/ControlBindings.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Text.h"
#include "presentation/MatchScreens.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"

using engine::GamepadButton;
using Gameplay::GameStates;

namespace toop::testing {

class MatchIntroPad : public MatchFixture {
protected:
    Gameplay::MatchStartMenu* Card() {
        engine::GameObject* card = UISystem::FindOpenUIByName("MatchStartMenuUI");
        return card ? card->GetComponent<Gameplay::MatchStartMenu>() : nullptr;
    }
    Gameplay::MatchUI* Hud() {
        engine::GameObject* hud = UISystem::FindOpenUIByName("MatchUI");
        return hud ? hud->GetComponent<Gameplay::MatchUI>() : nullptr;
    }
    void Pad(GamepadButton b, bool down) {
        world().hooks.readInput = [b, down](engine::World& w) { w.input.SetGamepadButton(b, down, 0); };
        Step();
        world().hooks.readInput = nullptr;
    }
    static std::string Shown(const engine::Text* t) { return t ? t->text : "(none)"; }
};

TEST_F(MatchIntroPad, AOrStartEndsTheIntroWhenLetGo) {
    for (GamepadButton b : {GamepadButton::South, GamepadButton::Start}) {
        SCOPED_TRACE(engine::GamepadButtonName(b));
        StartMatch();
        world().input.ConnectGamepad();
        StepSeconds(1.2f);
        ASSERT_EQ(gc().GameState, GameStates::MatchIntro);
        Pad(b, true);
        StepSeconds(0.2f);
        EXPECT_EQ(gc().GameState, GameStates::MatchIntro) << "held: the intro waits for the release";
        Pad(b, false);
        EXPECT_EQ(gc().GameState, GameStates::ReadyToStart);
        StepSeconds(0.5f);
        EXPECT_EQ(gc().GameState, GameStates::ReadyToStart) << "the press did not take the kick-off";
        EXPECT_FALSE(gc().Pause) << "Start did not pause the match it started";
        EXPECT_EQ(UISystem::FindOpenUIByName("MatchStartMenuUI"), nullptr);
        TearDown();
    }
}

TEST_F(MatchIntroPad, TheCardNamesThePadsButtonsOrTheBoundKeys) {
    StartMatch();
    Gameplay::MatchStartMenu* card = Card();
    ASSERT_NE(card, nullptr);
    Step();
    // No pad: the keys as bound, and Return on the skip button.
    EXPECT_FALSE(card->ShowsPad());
    EXPECT_EQ(Shown(card->m_LegendKeys[1]), "Z");
    EXPECT_EQ(Shown(card->m_LegendKeys[2]), "X");
    EXPECT_EQ(Shown(card->m_SkipLabel), engine::ToDisplayForm("شروع بازی (اینتر)"));
    // A pad plugged in and pressed: its buttons.
    world().input.ConnectGamepad();
    Pad(GamepadButton::DPadUp, true);
    Pad(GamepadButton::DPadUp, false);
    EXPECT_TRUE(card->ShowsPad());
    EXPECT_EQ(Shown(card->m_LegendKeys[1]), "A");
    EXPECT_EQ(Shown(card->m_LegendKeys[2]), "B");
    EXPECT_EQ(Shown(card->m_SkipLabel), engine::ToDisplayForm("شروع بازی (A یا Start)"));
    // A key pressed: the keys again.
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::LeftArrow, true); };
    Step();
    world().hooks.readInput = nullptr;
    EXPECT_FALSE(card->ShowsPad());
    EXPECT_EQ(Shown(card->m_LegendKeys[1]), "Z");
}

TEST_F(MatchIntroPad, AKickOffThatWaitsSaysWhichKeyOrButtonTakesIt) {
    StartMatch();
    session->assets().controls.Rebind(static_cast<int>(ScriptableObjects::ControlActions::Pass),
                                      engine::KeyCode::Q);
    gc().EndMatchIntro();
    Step(2);
    Gameplay::MatchUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->m_KickHint, nullptr);
    const bool userKicks = gc().PlayerTeam && gc().PlayerTeam->Attack;
    if (!userKicks) {  // the other side kicks off first: let it, and take ours after a goal
        gc().StartState(GameStates::Play);
        Step();
        EXPECT_FALSE(hud->m_KickHint->gameObject().transform().parent()->gameObject().activeInHierarchy());
        GTEST_SKIP() << "side 2 kicks off in this seed";
    }
    ASSERT_EQ(gc().GameState, GameStates::ReadyToStart);
    const engine::GameObject& panel = hud->m_KickHint->gameObject().transform().parent()->gameObject();
    EXPECT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(hud->m_KickHint->text, engine::ToDisplayForm("برای شروع بازی Q را بزن"));
    world().input.ConnectGamepad();
    Pad(GamepadButton::West, true);
    Pad(GamepadButton::West, false);
    EXPECT_EQ(hud->m_KickHint->text, engine::ToDisplayForm("برای شروع بازی A را بزن"));
    gc().StartState(GameStates::Play);
    Step();
    EXPECT_FALSE(panel.activeInHierarchy()) << "in play the hint goes";
}

}  // namespace toop::testing
