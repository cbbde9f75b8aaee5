// The cup screen in the menu scene: the bracket after each kind of result,
// the prize, a new cup, back, and the next match's setup.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/Session.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "frontend/OfflineCupGraphUI.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "tests/support/HeadlessSession.h"

namespace fs = std::filesystem;
using UI::OfflineCupGraphUI;

namespace {

// Runs the menu scene headless in-process, feeds match results straight into the cup record
// instead of playing them, and checks what the cup screen shows, saves and opens next. SetUp
// leaves a saved cup for kit 3 at its first round; Play advances it, Open puts the screen up, and
// UI::ClickButtonPath stands in for taps. Clicks and screen changes are checked after a Step,
// which gives the session a frame to act on them. The session owns the assets, the store and the
// screens, so references taken from it hold only until TearDown. The last test needs no session
// and calls DefaultFootballers on a small hand-made catalogue.
class CupScreen : public ::testing::Test {
protected:
    fs::path dataDir;
    std::unique_ptr<toop::Session> session;
    static constexpr int kUserKit = 3;

    void SetUp() override {
        // The process id and the test's name together keep runs in parallel, and the tests of one
        // run, from sharing a store.
        dataDir =
            fs::temp_directory_path() / ("toop-cup-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        session = sessions::Start(sessions::Headless("MainMenu", dataDir));
        ASSERT_TRUE(session);
        Step();
        // The cup as the team choice leaves it.
        cup().m_PlayerTeamID = kUserKit;
        assets().storage.m_PlayerSavedTeam = kUserKit;
        cup().m_HaveSavedData = true;
        cup().CreateLeague();
        cup().SaveData();
    }
    void TearDown() override {
        // The session goes before its directory, so that nothing it writes while closing can land
        // in a directory already removed.
        session.reset();
        fs::remove_all(dataDir);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) session->Frame(1.0f / 60);
    }
    toop::GameAssets& assets() { return session->assets(); }
    ScriptableObjects::LeagueControl_OfflineCup& cup() { return assets().offlineCup; }
    // Opens the cup screen as the menu does and lets it run its first frame.
    OfflineCupGraphUI* Open() {
        // Only the main menu is taken down here; a caller that opens the cup screen twice must
        // remove the first one itself. The pointer returned is good only until that removal.
        UISystem::RemoveUI("MainMenuUI");
        engine::GameObject* screen = UISystem::ShowUI("OfflineCupUI");
        Step();
        return screen ? screen->GetComponent<OfflineCupGraphUI>() : nullptr;
    }
    // A result of the user's match, as the end-of-match screen hands it over.
    void Play(int ours, int theirs) {
        // The pairing has to be worked out first, since the result is applied to the match it sets
        // up.
        cup().CalculateNextMatch();
        cup().HandleMatchEnd({ours, theirs});
        // Left set, this flag would let the menu open the cup screen by itself on the next frame,
        // and Open would then add a second one.
        assets().gameplay.m_PlayerOfflineCupMatch = false;  // the menu acts on it on its return
    }
    // An image under a hidden parent counts as hidden too, and a null one as not shown.
    static bool Shown(engine::UIImage* img) { return img && img->gameObject().activeInHierarchy(); }
    static bool Grey(engine::UIImage* img) { return img->color.r < 0.5f; }
    // The slot of the user's entry in a round list (first slot of that round).
    int UserSlot(const std::vector<ScriptableObjects::LeagueTeamData>& list, int first) {
        // The place in the list is added to the round's first slot: the user third in the
        // semi-final list, index 2, gives 8 + 2 = slot 10. A list without the user gives -1.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].m_PlayerTeam) return first + static_cast<int>(i);
        return -1;
    }
    std::string Icon(int kit) { return assets().contents.m_Kits[kit]->m_Icon; }
    bool ScreenOpen(const std::string& name) { return UISystem::FindOpenUIByName(name) != nullptr; }
};

TEST_F(CupScreen, BracketAfterEachKindOfResult) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> results;
        // lost is the panel for a cup that is over; the other three say which buttons are offered.
        bool lost, next, reward, newCup;
        std::set<int> colour, grey;  // shown slots; every other slot is hidden
        int markerRound;             // 0 quarter-final, 1 semi, 2 final, 3 winner
    };
    // The slots run round by round: 8 quarter-finalists at 0 to 7, 4 semi-finalists at 8 to 11, 2
    // finalists at 12 and 13, and the winner at 14.
    std::set<int> quarters{0, 1, 2, 3, 4, 5, 6, 7}, semis{8, 9, 10, 11}, finals{12, 13};
    std::set<int> all14 = quarters;
    all14.insert(semis.begin(), semis.end());
    all14.insert(finals.begin(), finals.end());
    // In the last case the 2:2 semi-final still leads to the final, so a draw takes the user
    // through. After the lost semi-final the marker stays in round 1, where the user went out.
    const Case cases[] = {
        {"after the team choice", {}, false, true, false, true, quarters, {}, 0},
        {"after a won quarter-final", {{2, 0}}, false, true, false, true, semis, quarters, 1},
        {"after a lost semi-final", {{1, 0}, {0, 2}}, true, false, false, true, semis, quarters, 1},
        {"after a won final", {{1, 0}, {2, 2}, {3, 1}}, false, false, true, false, {14}, all14, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one session, so each starts from a newly made cup and replays its
        // results from the quarter-final.
        cup().CreateLeague();
        for (auto [ours, theirs] : c.results) Play(ours, theirs);
        OfflineCupGraphUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(Shown(ui->LostPanel), c.lost);
        EXPECT_EQ(Shown(ui->NextMatchBtn), c.next);
        EXPECT_EQ(Shown(ui->GetRewardBtn), c.reward);
        EXPECT_EQ(Shown(ui->NewLeagueButton), c.newCup);
        for (int i = 0; i < OfflineCupGraphUI::kSlotCount; ++i) {
            engine::UIImage* slot = ui->ChartTeamFlags[i];
            const bool colour = c.colour.count(i) > 0, grey = c.grey.count(i) > 0;
            EXPECT_EQ(Shown(slot), colour || grey) << "slot " << i;
            // Colour and grey never overlap within a case, so this one comparison also catches a
            // coloured slot drawn grey. Hidden slots have no colour to check.
            if (colour || grey) {
                EXPECT_EQ(Grey(slot), grey) << "slot " << i;
            }
        }
        // Slots show the kits of their round lists; the winner is the user's club.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ui->ChartTeamFlags[i]->sprite, Icon(cup().m_Teams1[i].m_TeamNum));
        if (c.markerRound == 3) {
            EXPECT_EQ(ui->ChartTeamFlags[14]->sprite, Icon(kUserKit));
        }
        // The later round lists are dereferenced only in cases that have reached those rounds.
        const int marker = c.markerRound == 0   ? UserSlot(cup().m_Teams1, 0)
                           : c.markerRound == 1 ? UserSlot(*cup().m_Teams2, 8)
                           : c.markerRound == 2 ? UserSlot(*cup().m_Teams3, 12)
                                                : 14;
        // Stops the test before a -1 could be used as an index into the slots below.
        ASSERT_GE(marker, 0);
        auto pos = [](engine::UIImage* img) {
            return img->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
        };
        EXPECT_TRUE(Shown(ui->ChartPlayerTeam));
        EXPECT_EQ(pos(ui->ChartPlayerTeam), pos(ui->ChartTeamFlags[marker]));
        if (c.next) {  // the next match: the user against its pair partner
            EXPECT_EQ(ui->TeamLogos[0]->sprite, Icon(kUserKit));
            EXPECT_EQ(ui->TeamLogos[1]->sprite, Icon(cup().m_TeamData2.m_TeamNum));
            EXPECT_NE(cup().m_TeamData2.m_TeamNum, kUserKit);
        } else {
            EXPECT_FALSE(Shown(ui->TeamLogos[0]));
        }
        // Open does not take down an earlier cup screen, so it is removed here, with a frame to
        // finish, before the next case opens its own.
        UISystem::RemoveUI("OfflineCupUI");
        Step();
    }
}

TEST_F(CupScreen, PrizePaysOnceEndsTheCupAndCountsTheAchievementOnce) {
    for (auto r : {std::pair{1, 0}, {1, 0}, {1, 0}}) Play(r.first, r.second);
    auto& storage = assets().storage;
    auto& achievement = assets().contents.m_Achievements.at(4);  // the shipped cup achievement
    ASSERT_EQ(achievement.m_CountedWhen, "cup");
    achievement.CounterMax = 3;  // so that a count too many would show
    // Read after the three matches, so that the difference checked below is the prize alone.
    const int coins = storage.Coins;
    ASSERT_NE(Open(), nullptr);
    UISystem::RemoveUI("OfflineCupUI");
    Step();
    ASSERT_NE(Open(), nullptr);  // opening the won bracket again counts nothing
    EXPECT_EQ(achievement.Counter, 0);

    EXPECT_TRUE(UI::ClickButtonPath("BtnReward"));
    // The return value is left unchecked, because only the totals matter: 200 coins and one count,
    // however the second tap is answered.
    UI::ClickButtonPath("BtnReward");  // a second tap in the same frame
    Step();
    EXPECT_EQ(storage.Coins, coins + 200);
    EXPECT_EQ(achievement.Counter, 1);
    EXPECT_FALSE(cup().m_HaveSavedData);
    EXPECT_FALSE(assets().gameplay.m_PlayerOfflineCupMatch);
    // The store is read as well as the live records, to show that the payout was saved and not
    // only held in memory.
    EXPECT_EQ(assets().store.GetInt("Coins"), coins + 200);
    EXPECT_EQ(assets().store.GetInt("OfflineCup_HaveSavedData", -1), 0);
    EXPECT_EQ(assets().store.GetInt("AchievementCounter_4", -1), 1);
    EXPECT_TRUE(ScreenOpen("MainMenuUI"));
    EXPECT_FALSE(ScreenOpen("OfflineCupUI"));

    // The ended cup still reads level 3, but there is no prize left to take.
    OfflineCupGraphUI* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(Shown(again->GetRewardBtn));
    // Called directly, past the hidden button, so the handler itself has to refuse a cup that has
    // ended.
    again->BtnReward();
    Step();
    EXPECT_EQ(storage.Coins, coins + 200);
    EXPECT_EQ(achievement.Counter, 1);
}

TEST_F(CupScreen, NewCupEndsTheCupAndBackLeavesItAlone) {
    Play(1, 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(UI::ClickButtonPath("BtnBack"));
    Step();
    EXPECT_TRUE(ScreenOpen("MainMenuUI"));
    EXPECT_FALSE(ScreenOpen("OfflineCupUI"));
    EXPECT_TRUE(cup().m_HaveSavedData);
    EXPECT_EQ(cup().m_Level, 1);

    // Works on the cup that Back left at level 1, so this defeat falls in the semi-final.
    Play(0, 1);  // the semi-final lost
    ASSERT_NE(Open(), nullptr);
    // "New cup" asks first; "no" keeps the cup and the screen.
    EXPECT_TRUE(UI::ClickButtonPath("BtnResetCup"));
    Step();
    EXPECT_TRUE(ScreenOpen("UIMessage_A"));
    EXPECT_TRUE(cup().m_HaveSavedData);
    EXPECT_TRUE(UI::ClickButtonPath("UIMessage_A/no"));
    Step();
    EXPECT_FALSE(ScreenOpen("UIMessage_A"));
    EXPECT_TRUE(ScreenOpen("OfflineCupUI"));
    EXPECT_TRUE(cup().m_HaveSavedData);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(assets().store.GetInt("OfflineCup_HaveSavedData", -1), 1);
    EXPECT_TRUE(UI::ClickButtonPath("BtnResetCup"));
    Step();
    EXPECT_TRUE(UI::ClickButtonPath("UIMessage_A/yes"));
    Step();
    EXPECT_FALSE(cup().m_HaveSavedData);
    EXPECT_EQ(assets().store.GetInt("OfflineCup_HaveSavedData", -1), 0);
    EXPECT_TRUE(ScreenOpen("MainMenuUI"));
    EXPECT_FALSE(ScreenOpen("OfflineCupUI"));
}

TEST_F(CupScreen, NextMatchFillsTheSetupRecordAndOpensTheOptions) {
    auto& setup = assets().gameplay;
    // Keeps the pointer from before the click; the later checks compare first the pointer, then
    // the contents, so a list swapped for a new one fails even with the right teams in it.
    auto teams = setup.m_MatchTeams;  // written into, not replaced
    ASSERT_NE(Open(), nullptr);
    const int opponent = cup().m_TeamData2.m_TeamNum;
    EXPECT_TRUE(UI::ClickButtonPath("BtnNext"));
    Step();
    EXPECT_EQ(setup.m_MatchTeams, teams);
    // The user's club comes first and the opponent second, and the two footballer lists follow the
    // same order.
    EXPECT_EQ(*setup.m_MatchTeams, (std::vector<int32_t>{kUserKit, opponent}));
    EXPECT_EQ(*setup.m_TeamPlayers_1, *ScriptableObjects::DefaultFootballers(assets().contents, kUserKit));
    EXPECT_EQ(*setup.m_TeamPlayers_2, *ScriptableObjects::DefaultFootballers(assets().contents, opponent));
    EXPECT_EQ(setup.m_MatchMode, ScriptableObjects::MatchModes::OfflineCup);
    EXPECT_TRUE(ScreenOpen("MatchOptionsMenuUI"));
    EXPECT_FALSE(ScreenOpen("OfflineCupUI"));
}

TEST(DefaultFootballers, PlacesFollowTheKitAndMissingOnesGiveZero) {
    ScriptableObjects::Contents c;
    for (int i = 0; i < 6; ++i) c.m_Players.push_back(std::make_unique<ScriptableObjects::Player>());
    auto kit = std::make_unique<ScriptableObjects::Kit>();
    ScriptableObjects::Player stranger;  // not in the catalogue
    // The kit lists catalogue places 4, 2, a footballer from outside, and 5, which gives 4, 2, 0,
    // 5: the unknown one becomes 0 and the others keep their order.
    kit->m_DefaultPlayers = {c.m_Players[4].get(), c.m_Players[2].get(), &stranger, c.m_Players[5].get()};
    c.m_Kits.push_back(std::move(kit));
    EXPECT_EQ(*ScriptableObjects::DefaultFootballers(c, 0), (std::vector<int32_t>{4, 2, 0, 5}));
    // The catalogue has one kit, so 1 lies just past its end and -1 before its start; both give
    // four zeros.
    EXPECT_EQ(*ScriptableObjects::DefaultFootballers(c, 1), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(*ScriptableObjects::DefaultFootballers(c, -1), (std::vector<int32_t>{0, 0, 0, 0}));
}

}  // namespace
