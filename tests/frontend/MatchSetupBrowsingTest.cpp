// The match setup screens browsed as a player would: the length, goal limit
// and item browsers of the options screen, the club browsers of the team
// screens, the cup's team choice and the power slots.
#include "data/Contents.h"
#include "engine/text/Bidi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "frontend/CupPlayerTeamMenu.h"
#include "frontend/MatchOptionMenu.h"
#include "frontend/MatchSettingsUI.h"
#include "frontend/PowerSelectPanel.h"
#include "frontend/TeamSelectPanel.h"
#include "tests/frontend/MatchSetupFixture.h"

namespace setuptest {
namespace {

using UI::MatchOptionMenu;
using UI::TeamSelectPanel;

// Every test here starts on a fresh store, so the starting values checked below are those of a
// player with no progress.
struct Options : MenuRun {
    MatchOptionMenu* Open() {
        OpenAlone("MatchOptionsMenuUI");
        return Behaviour<MatchOptionMenu>("MatchOptionsMenuUI");
    }
    // True only when the screen is open and the path leads to a button. The locked-ball test
    // relies on a purchase button that isn't on offer giving no button.
    bool Shown(const std::string& path) {
        engine::GameObject* screen = UISystem::FindOpenUIByName("MatchOptionsMenuUI");
        return screen && UI::FindButtonByPath(*screen, path).button;
    }
};

TEST_F(Options, OpensOnFiveMinutesAndNoGoalLimit) {
    MatchOptionMenu* m = Open();
    ASSERT_TRUE(m);
    // The expected words are written out already shaped and in display order, so a change in how
    // the text is shaped shows up here.
    EXPECT_EQ(m->m_TimeNum->text, "ﻪﻘﯿﻗﺩ 5");
    EXPECT_EQ(m->m_ScoreNum->text, "ﺩﻭﺪﺤﻣﺎﻧ");
    EXPECT_EQ(MatchOptionMenu::LimitText(3), engine::ToDisplayForm("گل") + " 3");
    EXPECT_EQ(m->m_CoinText->text, "0");
}

// Both browsers are rings. The lengths run 3, 5, 10 and the goal limit runs 0 to 10, where 0 means
// unlimited.
TEST_F(Options, LengthAndGoalLimitWrapAround) {
    struct Case {
        std::vector<std::string> clicks;
        int minutes, goals;
    };
    const Case cases[] = {
        {{"BtnTimePrev"}, 3, 0},
        {{"BtnTimePrev", "BtnTimePrev"}, 10, 0},   // 3 minutes back to 10
        {{"BtnTimeNext", "BtnTimeNext"}, 3, 0},    // 10 minutes on to 3
        {{"BtnScorePrev"}, 5, 10},                 // unlimited back to 10
        {{"BtnScorePrev", "BtnScoreNext"}, 5, 0},  // 10 on to unlimited
        {{"BtnScoreNext", "BtnScoreNext", "BtnScoreNext"}, 5, 3},
    };
    for (const Case& c : cases) {
        // Each case counts from 5 minutes and no limit although the session is shared, so opening
        // the screen has to reset both. If the second case began at the 3 minutes left by the
        // first, two steps back would end on 5, not 10.
        MatchOptionMenu* m = Open();
        ASSERT_TRUE(m);
        for (const std::string& click : c.clicks) ASSERT_TRUE(Click(click)) << click;
        std::string where = ::testing::PrintToString(c.clicks);
        // TimeNum is an index into Times, while ScoreNum is the goal count itself.
        EXPECT_EQ(m->Times[m->TimeNum], c.minutes) << where;
        EXPECT_EQ(m->ScoreNum, c.goals) << where;
        EXPECT_EQ(m->m_TimeNum->text, MatchOptionMenu::LengthText(c.minutes)) << where;
        EXPECT_EQ(m->m_ScoreNum->text, MatchOptionMenu::LimitText(c.goals)) << where;
    }
}

TEST_F(Options, ItemBrowsingStopsAtBothEndsAndWritesOwnedItemsOnly) {
    auto& c = assets().contents;
    for (auto& s : c.m_Stadiums) s->m_Unlocked = true;  // every stadium owned: its index is written
    struct Case {
        const char* name;
        int count;
        // Pointers to members let one loop check three browsers: num is the index on show in the
        // menu, record is the field of the gameplay record that it feeds.
        int MatchOptionMenu::*num;
        int32_t ScriptableObjects::GameplayData::*record;
    };
    const Case cases[] = {
        {"ball", static_cast<int>(c.m_Balls.size()), &MatchOptionMenu::BallNum,
         &ScriptableObjects::GameplayData::m_BallNum},
        {"court", static_cast<int>(c.m_Stadiums.size()), &MatchOptionMenu::CourtNum,
         &ScriptableObjects::GameplayData::m_FieldNum},
        {"floor", static_cast<int>(c.m_Floors.size()), &MatchOptionMenu::FloorNum,
         &ScriptableObjects::GameplayData::m_FloorNum},
    };
    MatchOptionMenu* m = Open();
    ASSERT_TRUE(m);
    for (const Case& k : cases) {
        std::string name = k.name;
        Click("BtnPrev_" + name);
        EXPECT_EQ(m->*k.num, 0) << name;
        // Reaching the last item takes count - 1 presses, so the last three press against the end.
        for (int i = 0; i < k.count + 2; ++i) Click("BtnNext_" + name);
        EXPECT_EQ(m->*k.num, k.count - 1) << name << " stops at the last item";
        // Only the stadiums were unlocked above. The last ball and the last floor are still
        // locked, so their record stays at 0 while the browser shows them.
        EXPECT_EQ(assets().gameplay.*k.record, name == "court" ? k.count - 1 : 0) << name;
        // A single press back must already move. If the surplus presses had been counted past the
        // end, the index would still be at or beyond the last item here.
        Click("BtnPrev_" + name);
        EXPECT_EQ(m->*k.num, k.count - 2) << name;
    }
}

TEST_F(Options, LockedBallShowsItsPriceWritesZeroAndBlocksNext) {
    MatchOptionMenu* m = Open();
    ASSERT_TRUE(m);
    EXPECT_FALSE(Shown("BtnPurchase_ball"));
    EXPECT_FALSE(m->m_BallLock->activeSelf());
    Click("BtnNext_ball");
    const auto& ball = *assets().contents.m_Balls[1];
    EXPECT_TRUE(m->m_BallTempLocked);
    EXPECT_TRUE(Shown("BtnPurchase_ball"));
    EXPECT_TRUE(m->m_BallLock->activeSelf());
    EXPECT_EQ(m->m_BallPrice->text, std::to_string(ball.m_PriceInCoin));
    EXPECT_EQ(m->m_BallTxt->text, ball.m_TitleFarsi);
    // The browser stands on ball 1, but the record keeps ball 0, so a ball that is not owned does
    // not reach the match.
    EXPECT_EQ(assets().gameplay.m_BallNum, 0);

    Click("BtnNext");
    UIMessage_A* box = Box();
    ASSERT_TRUE(box) << "the locked-item box";
    EXPECT_EQ(box->m_MessageType, 1);
    EXPECT_EQ(box->m_MessageText->text, assets().texts.m_Messages[89]);
    EXPECT_TRUE(IsOpen("MatchOptionsMenuUI"));
    Click("exit");
    // Two frames give a scene change time to happen, so finding the menu still active shows that
    // none was asked for. The same wait further down is enough for the match scene to load.
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), "MainMenu");

    Click("BtnPrev_ball");  // back to an owned ball: the match may start
    EXPECT_FALSE(m->m_BallTempLocked);
    Click("BtnNext");
    Frames(2);
    EXPECT_EQ(world().activeSceneName(), "Court1");
}

TEST_F(Options, RecordIndicesOutsideTheCatalogueAreNeverUsed) {
    assets().gameplay.m_BallNum = 99;
    assets().gameplay.m_FieldNum = -3;
    MatchOptionMenu* m = Open();
    ASSERT_TRUE(m);
    // Showing the browsed items rewrites the record before its icons are read.
    EXPECT_EQ(assets().gameplay.m_BallNum, 0);
    EXPECT_EQ(assets().gameplay.m_FieldNum, 0);
    EXPECT_EQ(m->m_BallImage->sprite, assets().contents.m_Balls[0]->m_Icon);
    m->CourtNum = 7;  // as a template out of step with the catalogue would set it
    // Called directly on an index already past the end: the step has to land on the last stadium
    // instead of counting on to 8.
    m->BtnNext("court");
    EXPECT_EQ(m->CourtNum, static_cast<int>(assets().contents.m_Stadiums.size()) - 1);
}

TEST_F(Options, BackLeadsToTheSquadOrToTheCup) {
    for (auto mode : {ScriptableObjects::MatchModes::Friendly, ScriptableObjects::MatchModes::OfflineCup}) {
        assets().gameplay.m_MatchMode = mode;
        Open();
        Click("BtnBack");
        const char* expected = mode == ScriptableObjects::MatchModes::OfflineCup ? "OfflineCupUI" : "SquadUI";
        // The whole list of open screens is compared, so this also fails if the options screen
        // stays open behind the new one.
        EXPECT_EQ(Screens(), std::vector<std::string>{expected});
    }
}

TEST_F(Options, PowerSlotsKeepTheTwoNewestPowersInStock) {
    *assets().storage.PowerCounts = {0, 2, 1, 1, 3};
    Open();
    auto* panel = Behaviour<UI::PowerSelectPanel>("MatchOptionsMenuUI");
    ASSERT_TRUE(panel);
    EXPECT_EQ(assets().storage.PowerNums, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(panel->m_PowerCounts[4]->text, "3");
    // Collects the powers whose button shows its frame. They come in button order, not in the
    // order of the slots, hence {3, 4} below for slots {4, 3}.
    auto frames = [&] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (UISystem::FindImage(&panel->m_PowerButtons[i]->gameObject(), "img-frame")
                    ->gameObject()
                    .activeSelf())
                on.push_back(i);
        return on;
    };
    Click("BtnPower_0");  // out of stock
    EXPECT_EQ(panel->m_SelectedPowers, (std::array<int, 2>{-1, -1}));
    // The last two presses are 4 and then 3, so the slots end as {4, 3}, older first, and power 2
    // has been pushed out.
    for (const char* b : {"BtnPower_2", "BtnPower_3", "BtnPower_4", "BtnPower_3"}) Click(b);
    EXPECT_EQ(panel->m_SelectedPowers, (std::array<int, 2>{4, 3}));
    EXPECT_EQ(assets().storage.PowerNums, (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(frames(), (std::vector<int>{3, 4}));
    EXPECT_EQ(*assets().storage.PowerCounts, (std::vector<int32_t>{0, 2, 1, 1, 3})) << "no stock is spent";

    Click("BtnAdd");  // the coin shop takes the options screen's place
    EXPECT_EQ(Screens(), std::vector<std::string>{"CoinShopUI"});
}

TEST_F(Options, DrawArrowsTurnOneAfterTheOtherAndComeToRest) {
    Open();
    auto* draw = Behaviour<UI::MatchSettingsUI>("MatchOptionsMenuUI");
    ASSERT_TRUE(draw);
    auto turn = [](engine::UIImage* arrow) { return arrow->transform().localRotation(); };
    const engine::Quaternion rest1 = turn(draw->m_ArrowBase1);
    // Together with the frame run by Open this is about 1.92 s, just short of the start at 2 s.
    // The next 0.2 s carries it to about 2.12 s.
    Seconds(1.9f);
    EXPECT_FALSE(draw->m_Spinning) << "two seconds before the draw";
    Seconds(0.2f);
    EXPECT_TRUE(draw->m_Spinning);
    EXPECT_EQ(draw->m_ItemNum, 0);
    // The draw may go either way, so the expected angle is taken from its result: 0 for side 1,
    // 180 for the other.
    EXPECT_EQ(draw->m_DeltaAngle, draw->m_SelectField == 1 ? 0 : 180);
    EXPECT_FALSE(turn(draw->m_ArrowBase1) == rest1);
    // 1440 degrees lose 60 % a second: below 50 after about 5.6 s.
    Seconds(5.8f);
    EXPECT_EQ(draw->m_ItemNum, 1);
    EXPECT_FALSE(draw->m_Spinning) << "a pause before the second arrow";
    EXPECT_EQ(draw->m_DeltaAngle, draw->m_SelectBall == 1 ? 0 : 180);
    // Both rotations are taken during the pause, when neither arrow moves. That makes them a fair
    // base for telling which one turns next.
    const engine::Quaternion first = turn(draw->m_ArrowBase1), second = turn(draw->m_ArrowBase2);
    Seconds(2.2f);
    EXPECT_TRUE(draw->m_Spinning);
    EXPECT_TRUE(turn(draw->m_ArrowBase1) == first) << "the first arrow stays where it stopped";
    EXPECT_FALSE(turn(draw->m_ArrowBase2) == second);
}

// ------------------------------------------------------------------ teams

struct Teams : MenuRun {
    // Gives the panel at position i among those found under the screen, or null when the screen is
    // closed or has fewer panels.
    TeamSelectPanel* Panel(const std::string& screen, int i) {
        engine::GameObject* s = UISystem::FindOpenUIByName(screen);
        std::vector<TeamSelectPanel*> all;
        if (s) s->GetComponentsInChildren<TeamSelectPanel>(all, true);
        return i < static_cast<int>(all.size()) ? all[i] : nullptr;
    }
};

TEST_F(Teams, BrowsersOpenOnOwnedClubsAndWrapBothWays) {
    struct Case {
        int savedTeam;
        int user, opponent;
    };
    // The shipped kits 0 to 2 are owned from the start, the others are not.
    for (Case c : {Case{2, 2, 0}, Case{0, 0, 1}, Case{5, 0, 1}, Case{99, 0, 1}}) {
        assets().storage.m_PlayerSavedTeam = c.savedTeam;
        OpenAlone("TeamMenuUI");
        ASSERT_TRUE(Panel("TeamMenuUI", 1));
        EXPECT_EQ(Panel("TeamMenuUI", 0)->TeamNum, c.user) << "saved team " << c.savedTeam;
        EXPECT_EQ(Panel("TeamMenuUI", 1)->TeamNum, c.opponent) << "saved team " << c.savedTeam;
    }
    TeamSelectPanel* p = Panel("TeamMenuUI", 1);
    const int count = static_cast<int>(assets().contents.m_Kits.size());
    // The last case left this browser on 1, so two steps left go to 0 and then around to the last
    // club.
    Click("TeamPanel_1/BtnLeft");
    Click("TeamPanel_1/BtnLeft");
    EXPECT_EQ(p->TeamNum, count - 1);
    // The label counts from one, so index count - 1 reads as count out of count.
    EXPECT_EQ(p->TeamCountText->text, std::to_string(count) + " / " + std::to_string(count));
    EXPECT_EQ(p->Title->text, assets().contents.m_Kits[count - 1]->m_TitleFarsi);
    Click("TeamPanel_1/BtnRight");
    EXPECT_EQ(p->TeamNum, 0);
    // Both browsers now stand on club 0: browsing does not skip the club chosen on the other side.
    EXPECT_EQ(Panel("TeamMenuUI", 0)->TeamNum, 0) << "the other browser stays";
}

TEST_F(Teams, LogoSlidesInFromAboveInAQuarterSecond) {
    OpenAlone("TeamMenuUI");
    TeamSelectPanel* p = Panel("TeamMenuUI", 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TeamIcon->transform().localPosition().y, 0) << "the first kit shows without a slide";
    // Called directly because Click would run a frame, and the logo would have left its starting
    // height of 130 before it could be checked.
    p->BtnRight();
    EXPECT_EQ(p->TeamIcon->transform().localPosition().y, 130);
    EXPECT_EQ(p->TeamIcon->color.a, 0);
    Frames(6);  // 0.1 s: 40 % of the way
    EXPECT_NEAR(p->TeamIcon->transform().localPosition().y, 78, 0.5);
    EXPECT_NEAR(p->TeamIcon->color.a, 0.4, 0.01);
    // Sixteen frames are about 0.27 s, past the quarter second, so the end values must be exact
    // and not merely near.
    Frames(10);
    EXPECT_EQ(p->TeamIcon->transform().localPosition().y, 0);
    EXPECT_EQ(p->TeamIcon->color.a, 1);
}

TEST_F(Teams, NextHandsBothKitsToTheSquadScreen) {
    OpenAlone("TeamMenuUI");
    Click("TeamPanel_1/BtnRight");
    // The opponent goes from 1 to 3, a kit that is not owned. A friendly accepts it, unlike the
    // cup's team choice.
    Click("TeamPanel_1/BtnRight");
    // This keeps the pointer and not the contents, so the check below can tell a new array from
    // the old one rewritten in place.
    auto before = assets().gameplay.m_MatchTeams;
    Click("BtnNext");
    EXPECT_EQ(*assets().gameplay.m_MatchTeams, (std::vector<int32_t>{0, 3}));
    EXPECT_NE(assets().gameplay.m_MatchTeams, before) << "a new array";
    EXPECT_EQ(Screens(), std::vector<std::string>{"SquadUI"});
    OpenAlone("TeamMenuUI");
    Click("BtnBack");
    EXPECT_EQ(Screens(), std::vector<std::string>{"MainMenuUI"});
}

TEST_F(Teams, CupStartsOnlyWithAnOwnedKitAndIsSaved) {
    assets().storage.m_PlayerSavedTeam = 2;
    OpenAlone("CupPlayerTeamUI");
    TeamSelectPanel* p = Panel("CupPlayerTeamUI", 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TeamNum, 2);
    EXPECT_FALSE(p->m_LockMark->activeSelf());
    Click("TeamPanel_0/BtnRight");  // kit 3: not owned
    EXPECT_TRUE(p->m_LockMark->activeSelf());
    Click("BtnNext");
    EXPECT_TRUE(Logged("click ignored: BtnNext"));
    // The button refused the press above, so the handler is called directly to show that it checks
    // ownership itself: nothing is saved and the screen stays.
    p->gameObject().GetComponentInParent<CupPlayerTeamMenu>()->BtnNext();  // a press that got through
    EXPECT_FALSE(assets().offlineCup.m_HaveSavedData);
    EXPECT_EQ(Screens(), std::vector<std::string>{"CupPlayerTeamUI"});

    Click("TeamPanel_0/BtnLeft");
    Click("TeamPanel_0/BtnLeft");  // kit 1
    Click("BtnNext");
    EXPECT_EQ(Screens(), std::vector<std::string>{"OfflineCupUI"});
    const auto& cup = assets().offlineCup;
    EXPECT_TRUE(cup.m_HaveSavedData);
    EXPECT_EQ(cup.m_PlayerTeamID, 1);
    EXPECT_EQ(assets().storage.m_PlayerSavedTeam, 1);
    int marked = 0;
    // Counts the entries that are both flagged as the player's and hold kit 1; exactly one must
    // match.
    for (const auto& e : cup.m_Teams1) marked += e.m_PlayerTeam && e.m_TeamNum == 1;
    EXPECT_EQ(marked, 1);

    // The old session is gone after this, so cup and p must not be used any more. The values are
    // read through assets() again and can only have come from the saved store.
    Restart();
    EXPECT_TRUE(assets().offlineCup.m_HaveSavedData);
    EXPECT_EQ(assets().offlineCup.m_PlayerTeamID, 1);
    EXPECT_EQ(assets().storage.m_PlayerSavedTeam, 1);
}

}  // namespace
}  // namespace setuptest
