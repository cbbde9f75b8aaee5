// The main menu's buttons pressed from input scripts: which screens open and
// close, what is saved, what reaches the platform (quit, store links).
#include "data/DataStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/MainMenuUI.h"
#include "frontend/ScreenLinks.h"
#include "frontend/UITabControl.h"
#include "screens/ButtonPath.h"
#include "tests/frontend/MainMenuFixture.h"

using ScriptableObjects::MatchModes;
using Strings = std::vector<std::string>;

namespace toop::testing {

namespace {
// Gives the sprite name the mute button shows now, or "" when the menu, the button or its icon
// isn't found, so a missing part fails the comparison with an icon name instead of crashing the
// test.
std::string MusicIcon() {
    engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI");
    engine::Transform* button = menu ? menu->transform().Find("BtnMusicMute") : nullptr;
    engine::UIImage* icon = button ? UISystem::FindImage(&button->gameObject(), "Icon") : nullptr;
    return icon ? icon->sprite : "";
}
// -1 stands for no open shop or no tab control in it, which can't match the tab 1 the caller
// expects.
int CoinShopTab() {
    engine::GameObject* shop = UISystem::FindOpenUIByName("CoinShopUI");
    auto* tabs = shop ? shop->GetComponentInChildren<UITabControl>(true) : nullptr;
    return tabs ? tabs->m_CurrentTab : -1;
}
}  // namespace

// Each case gets a run of its own: the click comes at 0.5 s and the screens are read at 0.6 s. A
// list without MainMenuUI means the button replaces the menu; one that starts with it means the
// screen opens on top.
TEST_F(MainMenuRun, EachButtonOpensItsScreenAndClosesTheMenuWhereItReplacesIt) {
    struct Case {
        const char* path;
        Strings screens;  // open afterwards, oldest first
    } cases[] = {
        {"BtnFriendly", {"TeamMenuUI"}},
        {"BtnOfflineCup", {"CupPlayerTeamUI"}},  // no cup in progress
        {"BtnStadium", {"StadiumUI"}},
        {"BtnPlayerSquad", {"SquadUI"}},
        {"BtnStore", {"CoinShopUI"}},
        {"CoinPanel/ShowCoinShopUI_1", {"CoinShopUI"}},
        {"BtnAchievements", {"MainMenuUI", "AchievementsUI"}},
        {"BtnDailyCup", {"MainMenuUI", "DailyCupUI"}},
        {"Btn_LeaderBoard", {"MainMenuUI", "PlayerRankingUI"}},
    };
    for (const Case& c : cases) {
        Start(std::string("0.5 click ") + c.path + "\n");
        Seconds(0.6f);
        // The whole list is compared, in order, so a screen left open by mistake fails just as a
        // missing one does.
        EXPECT_EQ(Screens(), c.screens) << c.path;
        // Tells a path that matches no button apart from a button that opened the wrong screen.
        EXPECT_FALSE(Logged("click: no button")) << c.path;
        // Both ways into the shop, the store button and the coin panel's, have to land on the same
        // tab.
        if (IsOpen("CoinShopUI")) {
            EXPECT_EQ(CoinShopTab(), 1) << c.path;
        }
    }
}

TEST_F(MainMenuRun, ModeButtonsSetTheMatchModeAndTheCupButtonFollowsTheSavedCup) {
    Start("0.5 click BtnFriendly\n");
    Seconds(0.6f);
    EXPECT_EQ(assets().gameplay.m_MatchMode, MatchModes::Friendly);

    Start("0.5 click BtnOfflineCup\n");
    // The flag is set after the run's first step and before the click at 0.5 s, so the press has
    // to act on the value as it stands by then. Without a saved cup the same button leads to
    // CupPlayerTeamUI, as the table in the test above expects.
    Step();
    assets().offlineCup.m_HaveSavedData = true;  // a cup in progress
    Seconds(0.6f);
    EXPECT_EQ(assets().gameplay.m_MatchMode, MatchModes::OfflineCup);
    EXPECT_EQ(Screens(), Strings{"OfflineCupUI"});
}

TEST_F(MainMenuRun, ScreensOverTheMenuCloseBackToItAndTheCoinShopReturnsToIt) {
    struct Case {
        const char* open;   // the menu's button
        const char* close;  // the opened screen's close button
    } cases[] = {
        {"BtnAchievements", "BtnClose"},  // over the menu: just closes
        {"BtnDailyCup", "BtnBack"},
        {"Btn_LeaderBoard", "BtnBack"},
        {"BtnStore", "BtnClose"},  // replaced the menu: the menu comes back
        {"CoinPanel/ShowCoinShopUI_1", "BtnClose"},
    };
    // Opened at 0.5 s, closed at 1.0 s, checked at 1.1 s. Both kinds of screen must end in the
    // same state, with the menu open exactly once and nothing else.
    for (const Case& c : cases) {
        Start(std::string("0.5 click ") + c.open + "\n1.0 click " + c.close + "\n");
        Seconds(1.1f);
        EXPECT_EQ(Screens(), Strings{"MainMenuUI"}) << c.open;
        EXPECT_FALSE(Logged("click: no button")) << c.open;
    }
    // The online notices, opened without the menu under them, close to the menu.
    for (const char* name : {"DailyCupUI", "PlayerRankingUI"}) {
        // The friendly button replaces the menu with TeamMenuUI, then the notice is shown over it.
        // The first check at 0.7 s sees both, the second at 1.1 s comes after the close at 1.0 s.
        Start(std::string("0.5 click BtnFriendly\n0.6 show ") + name + "\n1.0 click BtnBack\n");
        Seconds(0.7f);
        EXPECT_EQ(Screens(), (Strings{"TeamMenuUI", name}));
        Seconds(0.4f);
        EXPECT_EQ(Screens(), Strings{"TeamMenuUI"}) << name;  // another screen was open below
        Start(std::string("0.5 show ") + name + "\n");
        // Two frames in, the menu is taken away by hand, before the script shows the notice at 0.5
        // s. The notice is then the only open screen, and closing it has to bring the menu back.
        // The close is pressed directly because this script holds no click.
        Step(2);
        UISystem::RemoveUI("MainMenuUI");
        Seconds(0.5f);
        ASSERT_TRUE(UI::ClickButtonPath("BtnBack")) << name;
        Step();
        EXPECT_EQ(Screens(), Strings{"MainMenuUI"}) << name;
    }
}

TEST_F(MainMenuRun, OnlineScreensSayTheyNeedTheOnlineService) {
    Start("0.5 click BtnDailyCup\n");
    Seconds(0.6f);
    engine::GameObject* daily = UISystem::FindOpenUIByName("DailyCupUI");
    ASSERT_NE(daily, nullptr);
    engine::Text* notice = UISystem::FindText(daily, "Notice");
    ASSERT_NE(notice, nullptr);
    // The label holds its text already shaped for drawing, so the word looked for has to go
    // through the same conversion; the plain spelling would not be found in it.
    EXPECT_NE(notice->text.find(engine::ToDisplayForm("آنلاین")), std::string::npos);
}

// One press has to change four things together: the setting in memory, the stored number, the
// listener's volume and the icon. The second run presses again and expects all four to return.
TEST_F(MainMenuRun, MusicMuteFlipsSavesAndSilencesAndTheNextRunStartsMuted) {
    Start("0.5 click BtnMusicMute\n");
    Seconds(0.6f);
    EXPECT_TRUE(assets().storage.MuteMusic);
    // The fallback of -1 is neither 0 nor 1, so a key that was never written fails here instead of
    // passing as a value.
    EXPECT_EQ(assets().store.GetInt("MuteMusic", -1), 1);
    EXPECT_EQ(assets().audio->listenerVolume(), 0.0f);
    EXPECT_EQ(MusicIcon(), "menu.icon.music-off");
    // The next run reads the muted setting: the icon shows it from the start.
    Start("0.5 click BtnMusicMute\n", {}, true);
    // Two frames are far short of the click at 0.5 s, so the icon seen here comes from the stored
    // setting and not from a press.
    Step(2);
    EXPECT_EQ(MusicIcon(), "menu.icon.music-off");
    Seconds(0.6f);
    EXPECT_FALSE(assets().storage.MuteMusic);
    EXPECT_EQ(assets().store.GetInt("MuteMusic", -1), 0);
    EXPECT_EQ(assets().audio->listenerVolume(), 1.0f);
    EXPECT_EQ(MusicIcon(), "menu.icon.music");
}

TEST_F(MainMenuRun, ExitAsksToRateFirstUnlessTheUserHasRated) {
    // "no": leave without rating.
    Start("0.5 click BtnExit\n1.0 click no\n");
    // At 0.6 s the question is open and the quit must still wait for its answer; the check after
    // the next half second, at 1.1 s, falls behind the "no" at 1.0 s.
    Seconds(0.6f);
    EXPECT_TRUE(IsOpen("UIMessage_A"));
    EXPECT_FALSE(assets().platform.quitRequested());
    Seconds(0.5f);
    EXPECT_TRUE(assets().platform.quitRequested());
    EXPECT_FALSE(assets().storage.m_PlayerCommented);

    // "yes": off to the store, the game stays open, and the choice is saved.
    Start("0.5 click BtnExit\n1.0 click yes\n");
    Seconds(1.1f);
    EXPECT_FALSE(assets().platform.quitRequested());
    EXPECT_TRUE(assets().storage.m_PlayerCommented);
    EXPECT_EQ(assets().store.GetInt("m_PlayerCommented", -1), 1);
    // The intent must carry both the link and the package of the first store, taken from the
    // storage this run uses.
    EXPECT_TRUE(Logged("Platform: send intent action=android.intent.action.EDIT data=" +
                       assets().storage.m_StoreLinks.m_FirstStoreGameLink +
                       " package=" + assets().storage.m_StoreLinks.m_FirstStorePackage));

    // Having rated: the rate button is gone and exit quits at once.
    Start("0.5 click BtnExit\n", {}, true);
    // Looks before the click at 0.5 s, so the rate button must be hidden from the saved choice
    // alone. It stays in the menu as an inactive object, which is why Find can still return it.
    Step(2);
    EXPECT_FALSE(
        UISystem::FindOpenUIByName("MainMenuUI")->transform().Find("BtnComment")->gameObject().activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen("UIMessage_A"));
    EXPECT_TRUE(assets().platform.quitRequested());
}

TEST_F(MainMenuRun, RatingAndTheCompanionGameGoToTheStoreTheBuildIsFor) {
    // The expected lines are built from a default-constructed set of links, so they hold as long
    // as the run's storage keeps those defaults. Binding the temporary to a const reference keeps
    // it alive to the end of the test.
    const auto& links = ScriptableObjects::StoreLinks{};
    struct Case {
        bool first, second;
        std::string rateLine, adLine;  // "" when nothing reaches the platform
    } cases[] = {
        {true, false, "send intent action=android.intent.action.EDIT data=" + links.m_FirstStoreGameLink,
         "open URL " + links.m_FirstStoreCompanionLink},
        {false, true, "open URL " + links.m_SecondStoreCommentLink,
         "open URL " + links.m_SecondStoreCompanionLink},
        {false, false, "", ""},
    };
    for (const Case& c : cases) {
        Start("0.5 click BtnComment\n1.0 click yes\n1.5 click Btn_Ad\n");
        // The build flags are set before the clock reaches the first click, so each case acts as a
        // build for the first store, the second store or neither.
        assets().storage.m_FirstStoreBuild = c.first;
        assets().storage.m_SecondStoreBuild = c.second;
        Seconds(1.1f);
        // The "yes" counts as having rated even in a build for neither store, where nothing is
        // sent to the platform.
        EXPECT_TRUE(assets().storage.m_PlayerCommented);
        EXPECT_EQ(LogCount("Platform: "), c.rateLine.empty() ? 0 : 1) << c.first << c.second;
        if (!c.rateLine.empty()) {
            EXPECT_TRUE(Logged("Platform: " + c.rateLine));
        }
        // The count covers the whole run, so it is taken twice: at 1.1 s only the rating can have
        // reached the platform, at 1.6 s the companion link as well. A store build goes from 1 to
        // 2, a build for neither stays at 0.
        Seconds(0.5f);
        EXPECT_EQ(LogCount("Platform: "), (c.rateLine.empty() ? 0 : 1) + (c.adLine.empty() ? 0 : 1));
        if (!c.adLine.empty()) {
            EXPECT_TRUE(Logged("Platform: " + c.adLine));
        }
        EXPECT_FALSE(assets().platform.quitRequested());
    }
    // Declining the rating changes nothing.
    Start("0.5 click BtnComment\n1.0 click no\n");
    // On the exit button's question "no" leaves the game; here it only closes the box and the menu
    // remains.
    Seconds(1.1f);
    EXPECT_FALSE(assets().storage.m_PlayerCommented);
    EXPECT_EQ(Screens(), Strings{"MainMenuUI"});
}

// The platform and the network are set before Start, so each run begins with them. Without a
// network the press opens a message box over the menu instead of the online screen; a carrier or a
// local network is enough to let it through.
TEST_F(MainMenuRun, OnlineScreensNeedTheNetworkOnAndroid) {
    platform = "android";
    struct Case {
        const char* network;
        const char* path;
        Strings screens;
    } cases[] = {
        {"none", "BtnDailyCup", {"MainMenuUI", "UIMessage_A"}},
        {"none", "Btn_LeaderBoard", {"MainMenuUI", "UIMessage_A"}},
        {"carrier", "BtnDailyCup", {"MainMenuUI", "DailyCupUI"}},
        {"lan", "Btn_LeaderBoard", {"MainMenuUI", "PlayerRankingUI"}},
    };
    for (const Case& c : cases) {
        network = c.network;
        Start(std::string("0.5 click ") + c.path + "\n");
        Seconds(0.6f);
        EXPECT_EQ(Screens(), c.screens) << c.network << " " << c.path;
    }
}

TEST_F(MainMenuRun, BackFromACupMatchTheCupScreenOpensAndTheMenuIsNeverDrawn) {
    Start("", {{"m_PlayerOfflineCupMatch", "1"}});
    // Checked after every single frame, since a menu drawn for just one of them would be visible
    // as a flash. The menu object may exist in these frames, but its canvas has to be off.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        if (engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI")) {
            EXPECT_FALSE(menu->GetComponent<engine::Canvas>()->enabled()) << "frame " << frame;
        }
    }
    EXPECT_EQ(Screens(), Strings{"OfflineCupUI"});
    // The mark is used up by opening the cup screen.
    EXPECT_FALSE(assets().gameplay.m_PlayerOfflineCupMatch);
}

TEST_F(MainMenuRun, TrainingQuestionLoadsTheTrainingSceneOrIsRefusedSafely) {
    Start("0.5 click BtnTrain\n1.0 click yes\n");
    Seconds(0.6f);
    EXPECT_TRUE(IsOpen("UIMessage_A"));
    Seconds(0.5f);
    // Both outcomes are accepted, depending on whether the world has the training scene. If it
    // doesn't, the refusal must be logged and the player must still be in the menu, with the
    // question closed.
    if (world().HasScene(MainMenuUI::kTrainingScene)) {
        EXPECT_EQ(world().activeSceneName(), MainMenuUI::kTrainingScene);
    } else {
        EXPECT_TRUE(Logged(std::string("no scene named ") + MainMenuUI::kTrainingScene));
        EXPECT_EQ(world().activeSceneName(), "MainMenu");
        EXPECT_EQ(Screens(), Strings{"MainMenuUI"});
    }
}

TEST_F(MainMenuRun, RewardButtonsOpenStoredTurnsOrOfferAVideoThatPaysAtOnceOnTheDesktop) {
    Start(
        "0.5 click BtnShowRewardsPanel\n1.0 click Btn_RandomReward\n1.4 click BtnClose\n"
        "2.0 click BtnShowRewardsPanel\n2.1 click Btn_RewardWheel\n2.3 click watchvideo\n"
        "2.6 click BtnBack\n3.0 click BtnShowRewardsPanel\n3.1 click Btn_FreeCoin\n3.3 click watchvideo\n");
    // Steps to an absolute time on the world's clock, so rounding in one wait doesn't add to the
    // next. The checks below sit between the script's times: 1.2 s, for example, falls after the
    // click at 1.0 s and before the close at 1.4 s.
    auto until = [&](float t) {
        while (world().time.time < t) Step();
    };
    // Two stored turns, put in before the panel opens at 0.5 s; the button must then show the
    // number 2 in place of the video sign.
    assets().store.SetInt("m_RandomReward", 2);
    until(0.9f);
    engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI");
    engine::GameObject* box = &menu->transform().Find("RewardsPanel")->Find("Btn_RandomReward")->gameObject();
    engine::GameObject* wheel =
        &menu->transform().Find("RewardsPanel")->Find("Btn_RewardWheel")->gameObject();
    EXPECT_TRUE(UISystem::FindImage(box, "img-countback")->gameObject().activeSelf());
    EXPECT_EQ(UISystem::FindText(box, "text-count")->text, "2");
    EXPECT_FALSE(UISystem::FindImage(box, "img-video")->gameObject().activeSelf());
    until(1.2f);
    EXPECT_TRUE(IsOpen("RandomBoxUI")) << "stored turns open the box at once";
    until(2.05f);
    // A new player's timers began ten days ago: the wheel's video offer is there.
    EXPECT_TRUE(UISystem::FindImage(wheel, "img-video")->gameObject().activeSelf());
    until(2.2f);
    EXPECT_TRUE(IsOpen("UIMessage_B"));
    until(2.5f);
    // The answer at 2.3 s pays one turn and opens the wheel. Nothing spins it before the close at
    // 2.6 s, so the count stays at 1 and shows on the button afterwards.
    EXPECT_EQ(assets().storage.m_RewardWheelCount, 1) << "paid without a video off the phone";
    EXPECT_TRUE(IsOpen("RewardWheelUI"));
    until(2.9f);
    // Closed without spinning: the paid turn waits on the button.
    EXPECT_TRUE(UISystem::FindImage(wheel, "img-countback")->gameObject().activeSelf());
    EXPECT_EQ(UISystem::FindText(wheel, "text-count")->text, "1");
    // A stored turn would show its count in place of the timer, so it is removed by hand to bring
    // the waiting state into view.
    assets().storage.m_RewardWheelCount = 0;
    until(3.0f);
    EXPECT_TRUE(UISystem::FindImage(wheel, "img-time")->gameObject().activeSelf())
        << "its video timer restarted";
    EXPECT_TRUE(UISystem::FindImage(wheel, "img-time-bar")->gameObject().activeSelf());
    // The expected text is written as the label holds it, in shaped letters and display order.
    EXPECT_EQ(UISystem::FindText(wheel, "txt-time")->text, "ﺖﻋﺎﺳ 6") << "the time left, as on the free coins";
    EXPECT_FALSE(UISystem::FindImage(box, "img-time-bar")->gameObject().activeSelf())
        << "stored turns show their count instead";
    EXPECT_FALSE(wheel->GetComponent<engine::Button>()->interactable);
    until(3.6f);
    EXPECT_EQ(assets().storage.Coins, 50);
    // Two videos were offered and answered, but only the one for free coins, at 3.3 s, adds to
    // this count; the wheel's at 2.3 s does not.
    EXPECT_EQ(assets().storage.VideoCountSeen, 1);
    EXPECT_FALSE(Logged("click ignored"));
    EXPECT_FALSE(Logged("click: no button"));
}

TEST_F(MainMenuRun, FreeCoinsFourVideosThenTheTimerWithItsTimeLeftThenAvailableAgain) {
    std::string script;
    // Four rounds a second apart: round i opens the panel at 0.5 + i, presses the button 0.1 s
    // later and answers 0.3 s after opening. The last answer comes at 3.8 s, before the check at
    // 4.6 s, and four payments of 50 make 200 coins.
    for (int i = 0; i < 4; ++i) {
        double t = 0.5 + i;
        script += std::to_string(t) + " click BtnShowRewardsPanel\n" + std::to_string(t + 0.1) +
                  " click Btn_FreeCoin\n" + std::to_string(t + 0.3) + " click watchvideo\n";
    }
    Start(script);
    Seconds(4.6f);
    EXPECT_EQ(assets().storage.Coins, 200);
    EXPECT_EQ(assets().storage.VideoCountSeen, 4);
    engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI");
    engine::GameObject* free = &menu->transform().Find("RewardsPanel")->Find("Btn_FreeCoin")->gameObject();
    EXPECT_FALSE(free->GetComponent<engine::Button>()->interactable) << "the fourth video starts the wait";
    // The date is moved by hand, in seconds, instead of stepping through the hours; the two frames
    // after it let the button catch up. 180 minutes less 75 leaves 105, which the label gives as 1
    // hour and 45 minutes.
    world().time.dateTime += 75 * 60;  // a three-hour timer started an hour and a quarter ago
    Step(2);
    EXPECT_EQ(UISystem::FindText(free, "txt-time-freecoin")->text, "ﻪﻘﯿﻗﺩ 45 و ﺖﻋﺎﺳ 1");
    // Now 3 hours and 15 minutes have passed, more than the timer's three hours: the count of
    // videos goes back to 0 and the button can be pressed again.
    world().time.dateTime += 2 * 3600;
    Step(2);
    EXPECT_TRUE(Logged("ReachedEnd"));
    EXPECT_EQ(assets().storage.VideoCountSeen, 0);
    EXPECT_TRUE(free->GetComponent<engine::Button>()->interactable);
}

TEST_F(MainMenuRun, FreeCoinButtonWaitsAfterTheFourthVideo) {
    Start("");
    // The count is written to the store without any video being played, so the waiting look has to
    // follow from the number alone.
    assets().store.SetInt("VideoCountSeen", 4);
    Step(2);
    engine::GameObject* menu = UISystem::FindOpenUIByName("MainMenuUI");
    engine::GameObject* free = &menu->transform().Find("RewardsPanel")->Find("Btn_FreeCoin")->gameObject();
    EXPECT_FALSE(free->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(UISystem::FindImage(free, "img-flash-freecoin")->gameObject().activeSelf());
    EXPECT_TRUE(UISystem::FindImage(free, "img-time-bar-freecoin")->gameObject().activeSelf());
    // Half brightness marks the waiting button; 0.5 is exact in a float, so plain equality holds.
    EXPECT_EQ(UISystem::FindImage(free, "img-freecoin-video")->color.r, 0.5f);
}

// A taken day is marked taken; a day still to come is only dimmed.
TEST_F(MainMenuRun, ATakenDailyRewardSaysSoUnlikeADayToCome) {
    Start("0.5 show DailyRewardUI\n1 click Day_0/BtnGetReward\n1.5 show DailyRewardUI\n");
    // Set before the first show at 0.5 s. With this value Day_0 can be taken and Day_1 is still to
    // come. The screen is shown again at 1.5 s, after the claim at 1 s, and that is the state
    // examined.
    assets().store.SetInt("m_DayNumInGame", 1);
    Seconds(2.0f);
    // The taken mark can only be judged if the claim was really saved, so the test stops here
    // otherwise.
    ASSERT_EQ(assets().store.GetInt("DailyRewardGot_0", 0), 1);
    engine::GameObject* screen = UISystem::FindOpenUIByName("DailyRewardUI");
    ASSERT_NE(screen, nullptr);
    // True only if the day and the part exist and the part is visible together with all its
    // parents; a part switched on under a hidden parent doesn't count.
    auto shown = [&](const char* day, const char* part) {
        engine::Transform* d = screen->transform().Find("Days")->Find(day);
        engine::UIImage* img = d ? UISystem::FindImage(&d->gameObject(), part) : nullptr;
        return img && img->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(shown("Day_0", "img-taken"));
    EXPECT_FALSE(shown("Day_1", "img-taken"));
    EXPECT_TRUE(shown("Day_1", "img-icon-deactivate"));
}

}  // namespace toop::testing
