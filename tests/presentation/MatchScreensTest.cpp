// The match's screens: the clock, the pause menu's camera settings and the
// end-of-match pay.
#include <functional>

#include "data/CoinArithmetic.h"
#include "data/DataStorage.h"
#include "data/LeagueControl_OfflineCup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/MatchClock.h"
#include "presentation/MatchScreens.h"
#include "presentation/SoccerEndUI.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"

using Gameplay::GameStates;

namespace toop::testing {

TEST(MatchClock, ReadsMinutesAndTwoDigitSeconds) {
    struct Case {
        float t;
        const char* text;
    } cases[] = {{65.5f, "1 : 05"}, {9, "0 : 09"},      {125, "2 : 05"}, {600, "10 : 00"},
                 {0, "0 : 00"},     {59.99f, "0 : 59"}, {70, "1 : 10"}};
    for (auto& c : cases) EXPECT_EQ(Gameplay::MatchClockText(c.t), c.text) << c.t;
}

class MatchScreens : public MatchFixture {
protected:
    // Ends the match and runs 1.1 seconds so that the end screen has time to open; returns null if
    // it has not, so callers assert on the result first. Set the scores before calling this: by
    // the time it returns, the match's pay is already in the stored coins.
    Gameplay::SoccerEndUI* EndScreen() {
        gc().HandleEnd();
        StepSeconds(1.1f);
        engine::GameObject* screen = UISystem::FindOpenUIByName("MatchEndMenuUI");
        return screen ? screen->GetComponent<Gameplay::SoccerEndUI>() : nullptr;
    }
};

TEST_F(MatchScreens, HudShowsClockAndScoresAndEscapePauses) {
    fullPresentation = true;  // the texts are only seen
    StartMatch();
    KickOff();
    gc().SecondHalf = true;
    // The value sits mid-second, so a step that moves the clock by a frame in either direction
    // still reads 65 whole seconds.
    gc().MatchTime = 65.5f + 1.0f / 60;
    gc().Team2->Score = 2;
    Step();
    engine::GameObject* hud = UISystem::FindOpenUIByName("MatchUI");
    ASSERT_NE(hud, nullptr);
    auto* ui = hud->GetComponent<Gameplay::MatchUI>();
    EXPECT_EQ(ui->m_TimeTxt->text, "1 : 05");
    // The score texts count from 0, so index 1 belongs to Team2.
    EXPECT_EQ(ui->m_ScoresTxt[1]->text, "2");
    world().hooks.readInput = [](engine::World& w) { w.input.SetKey(engine::KeyCode::Escape, true); };
    Step();
    EXPECT_TRUE(gc().Pause);
    EXPECT_NE(UISystem::FindOpenUIByName("PauseMenuUI"), nullptr);
    EXPECT_EQ(UISystem::FindOpenUIByName("MatchUI"), nullptr);
}

TEST_F(MatchScreens, EscapeAndStartTogglePause) {
    StartMatch();
    KickOff();
    // One full press: a step with the key down, then a step with it up. The release lets the next
    // case press the same key afresh, and the checks after it also prove that letting go does not
    // toggle the pause a second time.
    auto press = [this](std::function<void(engine::Input&, bool)> set) {
        // The hook keeps its own copy of the setter because it stays installed after this lambda
        // has returned.
        world().hooks.readInput = [set](engine::World& w) { set(w.input, true); };
        Step();
        world().hooks.readInput = [set](engine::World& w) { set(w.input, false); };
        Step();
    };
    auto escape = [](engine::Input& in, bool down) { in.SetKey(engine::KeyCode::Escape, down); };
    auto start = [](engine::Input& in, bool down) {
        in.SetGamepadButton(engine::GamepadButton::Start, down);
    };
    // The cases form one sequence, each starting from the pause state the one before it left, so
    // their order matters. Mixing the keys shows that both act on the same pause.
    struct Case {
        const char* what;
        std::function<void(engine::Input&, bool)> key;
        bool paused;
    } cases[] = {{"Escape pauses", escape, true},       {"Escape resumes", escape, false},
                 {"Start pauses", start, true},         {"Escape resumes what Start paused", escape, false},
                 {"Escape pauses again", escape, true}, {"Start resumes", start, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        press(c.key);
        EXPECT_EQ(gc().Pause, c.paused);
        EXPECT_EQ(world().time.timeScale, c.paused ? 0 : 1);
        EXPECT_EQ(UISystem::FindOpenUIByName("PauseMenuUI") != nullptr, c.paused);
        EXPECT_EQ(UISystem::FindOpenUIByName("MatchUI") != nullptr, !c.paused);
    }
}

TEST_F(MatchScreens, PauseMenuCameraSettingsStayWithinZeroToTen) {
    StartMatch();
    KickOff();
    gc().PauseGame();
    Step();
    auto* pause = UISystem::FindOpenUIByName("PauseMenuUI")->GetComponent<Gameplay::PauseUI>();
    auto& storage = session->assets().storage;
    EXPECT_EQ(storage.CameraAngle, 5);  // every match starts at 5 and 5
    // From 5, eight presses at one each would reach 13, so ending on 10 proves the upper limit.
    for (int i = 0; i < 8; ++i) pause->BtnCamAngleNext();
    EXPECT_EQ(storage.CameraAngle, 10);
    EXPECT_EQ(pause->m_CamAngle->text, "10");
    // Twelve presses are likewise more than the 5 available, which tests the lower limit at 0.
    for (int i = 0; i < 12; ++i) pause->BtnCamDisPrev();
    EXPECT_EQ(storage.CameraDistance, 0);
    pause->BtnContinue();
    Step();
    EXPECT_FALSE(gc().Pause);
    EXPECT_EQ(UISystem::FindOpenUIByName("PauseMenuUI"), nullptr);
}

// No score is set, so the match ends level and pays 20; the free coins add 50, hence 70 over the
// starting balance. The button is then hidden, which keeps the offer to one claim.
TEST_F(MatchScreens, DrawPaysTwentyAndTheFreeCoinsFiftyOnce) {
    StartMatch();
    KickOff();
    auto& storage = session->assets().storage;
    int before = storage.Coins;
    Gameplay::SoccerEndUI* end = EndScreen();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_CoinNum, 20);
    EXPECT_EQ(storage.Coins, before + 20);
    end->BtnFreeCoin();  // the desktop pays at once
    Step(2);
    EXPECT_EQ(end->m_CoinText->text, "+50");
    EXPECT_EQ(storage.Coins, before + 70);
    EXPECT_FALSE(end->m_FreeCoinBtn->gameObject().activeSelf());
    // What was paid is saved.
    EXPECT_EQ(session->assets().store.GetInt("Coins", -1), before + 70);
}

// A balance at or near the top of the range stops there: no wrap to a negative
// balance that the save would then turn into 0.
TEST_F(MatchScreens, PayNearTheLargestBalanceStopsAtIt) {
    StartMatch();
    KickOff();
    auto& storage = session->assets().storage;
    // There is room for 10 only, so the draw's 20 would overshoot by 10, and the free 50 then meet
    // a balance that is already full.
    storage.Coins = ScriptableObjects::kMaxCoins - 10;  // a draw pays 20
    Gameplay::SoccerEndUI* end = EndScreen();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(storage.Coins, ScriptableObjects::kMaxCoins);
    end->BtnFreeCoin();
    Step(2);
    EXPECT_EQ(storage.Coins, ScriptableObjects::kMaxCoins);
    EXPECT_EQ(session->assets().store.GetInt("Coins", -1), ScriptableObjects::kMaxCoins);
}

TEST_F(MatchScreens, FreeCoinsWithoutInternetShowTheMessageAndPayNothing) {
    StartMatch();
    KickOff();
    session->assets().platform.internetReachability = engine::Platform::NetworkReachability::NotReachable;
    gc().Team1->Score = 1;
    Gameplay::SoccerEndUI* end = EndScreen();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_CoinNum, 50);  // a win
    // Read after the end screen has opened, so the win's 50 is already included and any later
    // change could only come from the free coins.
    int coins = session->assets().storage.Coins;
    end->BtnFreeCoin();
    Step();
    EXPECT_EQ(session->assets().storage.Coins, coins);
    EXPECT_NE(UISystem::FindOpenUIByName("UIMessage_A"), nullptr);
}

TEST_F(MatchScreens, LeavingACupMatchHandsTheScoreToTheCup) {
    StartMatch({{"m_MatchMode", "2"}});
    auto& cup = session->assets().offlineCup;
    // The match was started directly in cup mode, so the league is set up here, before the match
    // ends and has a result to give it.
    cup.m_PlayerTeamID = 3;
    cup.CreateLeague();
    KickOff();
    gc().Team1->Score = 2;
    gc().Team2->Score = 1;
    Gameplay::SoccerEndUI* end = EndScreen();
    ASSERT_NE(end, nullptr);
    end->ExtiBtn();
    Step();
    // The 2 : 1 win moves the cup on by exactly one level; a result counted both at the end of the
    // match and on leaving would show 2.
    EXPECT_EQ(cup.m_Level, 1);
    EXPECT_TRUE(session->assets().gameplay.m_PlayerOfflineCupMatch);
    EXPECT_EQ(world().activeSceneName(), "MainMenu");
}

// The counterpart of the cup test: the same exit button, but in match mode 1 the cup flag stays
// false and the cup's level stays 0.
TEST_F(MatchScreens, LeavingAFriendlyGoesStraightToTheMenu) {
    StartMatch({{"m_MatchMode", "1"}});
    KickOff();
    Gameplay::SoccerEndUI* end = EndScreen();
    ASSERT_NE(end, nullptr);
    end->ExtiBtn();
    Step();
    EXPECT_EQ(world().activeSceneName(), "MainMenu");
    EXPECT_FALSE(session->assets().gameplay.m_PlayerOfflineCupMatch);
    EXPECT_EQ(session->assets().offlineCup.m_Level, 0);
}

}  // namespace toop::testing
