// What the squad screen showed as done is in saved progress after the user
// leaves it, by Next or by Back: a second run of the game finds it.
#include <sstream>

#include "tests/frontend/SquadFixture.h"
#include "tests/support/GameRun.h"

namespace squadtest {

namespace {

using Squad = std::vector<int32_t>;

int FirstNotOwned(toop::GameAssets& a) {
    for (size_t i = 0; i < a.contents.m_Players.size(); ++i)
        if (!a.contents.m_Players[i]->m_Unlocked && !a.contents.m_Players[i]->m_UnlockedAtStart)
            return static_cast<int>(i);
    return -1;
}

struct Progress {
    int coins;
    Squad squad;
    bool owned;
    int level0;
};

Progress ReadBack(const fs::path& dir, int footballer) {
    auto run = StartMenu(dir);
    auto& a = run->assets();
    return {a.storage.Coins, *a.storage.m_PlayersSavedNumber, a.contents.m_Players[footballer]->m_Unlocked,
            a.contents.m_Players[0]->m_ItemLevel};
}

TEST_F(MenuRun, SwapPurchaseAndUpgradeSurviveLeavingByNextOrBack) {
    const int f = FirstNotOwned(assets());
    ASSERT_GE(f, 0);
    const int price = assets().contents.m_Players[f]->m_PriceInCoin;
    storage().Coins = price + 5;
    storage().SaveData();
    UI::SquadUI* screen = OpenSquad();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Click("Player_2"));  // place 0 <-> place 2
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_1"));
    ASSERT_TRUE(Click("Player_" + std::to_string(f)));
    ASSERT_TRUE(Click("PurchaseSoccerPanelPlayer"));
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_2"));  // footballer 0 now
    ASSERT_TRUE(Click("BtnUpgradeLevel"));
    ASSERT_EQ(storage().Coins, 0);
    ASSERT_TRUE(Click("BtnNext"));
    EXPECT_TRUE(IsOpen("MatchOptionsMenuUI"));
    EXPECT_FALSE(IsOpen("SquadUI"));
    EXPECT_EQ(assets().gameplay.m_TeamPlayers_1, storage().m_PlayersSavedNumber) << "the saved array itself";
    (*storage().m_PlayersSavedNumber)[3] = 4;  // a later change of the squad is a change of the record
    EXPECT_EQ((*assets().gameplay.m_TeamPlayers_1)[3], 4);
    session.reset();
    Progress p = ReadBack(dir, f);
    EXPECT_EQ(p.coins, 0);
    EXPECT_EQ(p.squad, (Squad{2, f, 0, 3}));
    EXPECT_TRUE(p.owned);
    EXPECT_EQ(p.level0, 1);

    // Back: a swap made just before leaving is kept too.
    session = StartMenu(dir);
    ASSERT_NE(OpenSquad(), nullptr);
    ASSERT_TRUE(Click("BtnSelectTeamPlayer_3"));
    ASSERT_TRUE(Click("Player_" + std::to_string(f)));  // place 1 <-> place 3
    ASSERT_TRUE(Click("BtnBack"));
    EXPECT_TRUE(IsOpen("TeamMenuUI"));
    session.reset();
    EXPECT_EQ(ReadBack(dir, f).squad, (Squad{2, 3, 0, f}));
}

// The whole way through the game binary: the main menu's squad button, then
// clicks on the squad screen, a double tap on buy, an upgrade the balance no
// longer covers, and Back.
TEST(SquadScripted, ClicksThroughTheBinaryBuyOnceAndSwap) {
    fs::path dir = FreshDir("script");
    int f = -1, price = 0;
    {
        auto run = StartMenu(dir);
        f = FirstNotOwned(run->assets());
        ASSERT_GE(f, 0);
        price = run->assets().contents.m_Players[f]->m_PriceInCoin;
        run->assets().storage.Coins = price;
        run->assets().storage.SaveData();
    }
    std::ostringstream script;
    script << "0.3 click BtnPlayerSquad\n"
           << "0.5 click BtnSelectTeamPlayer_1\n"
           << "0.6 click Player_" << f << "\n"
           << "0.8 click PurchaseSoccerPanelPlayer\n"
           << "0.8 click PurchaseSoccerPanelPlayer\n"  // a second tap in the same frame
           << "1.0 click BtnSelectTeamPlayer_0\n"
           << "1.1 click Player_2\n"
           << "1.3 click BtnUpgradeLevel\n"  // 0 coins left: the box asks for coins
           << "1.5 click exit\n"
           << "1.7 click BtnBack\n";
    const gamerun::Run r = gamerun::Play(dir, script.str(), "--scene MainMenu --seconds 2.2");
    ASSERT_EQ(r.code, 0) << r.output;
    ASSERT_FALSE(r.frames.empty()) << "the run wrote no trace";
    ASSERT_TRUE(r.Opened("SquadUI")) << "the main menu's squad button opened no squad screen";
    EXPECT_TRUE(r.Opened("UIMessage_A")) << "the not-enough-coins box for the upgrade";
    EXPECT_TRUE(r.Opened("TeamMenuUI")) << "Back leads to the team screen";
    Progress p = ReadBack(dir, f);
    EXPECT_EQ(p.coins, 0) << "paid once";
    EXPECT_TRUE(p.owned);
    EXPECT_EQ(p.squad, (Squad{2, f, 0, 3}));
    EXPECT_EQ(p.level0, 0);
    fs::remove_all(dir);
}

}  // namespace

}  // namespace squadtest
