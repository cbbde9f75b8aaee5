// A match started straight in a stadium reads saved progress first, so its
// end-of-match save adds to what the player had instead of writing defaults.
#include <filesystem>

#include "data/DataStorage.h"
#include "engine/store/KeyValueStore.h"
#include "presentation/SoccerEndUI.h"
#include "screens/UISystem.h"
#include "tests/sim/match/MatchFixture.h"

namespace toop::testing {

TEST(ProgressAcrossMatch, StadiumStartLoadsProgressBeforeTheMatchSaves) {
    auto dir = std::filesystem::temp_directory_path() / "toop-progress-across-match";
    std::filesystem::remove_all(dir);
    {
        // A player with 500 coins and footballer 7 bought, saved by an earlier run.
        Options o;
        o.headless = true;
        o.scene = "MainMenu";
        o.dataDir = dir.string();
        Session menu(o);
        menu.world().log.echo = false;
        std::string error;
        ASSERT_TRUE(menu.Start(error)) << error;
        menu.Frame(1.0f / 60);
        menu.assets().storage.Coins = 500;
        menu.assets().contents.m_Players[7]->m_Unlocked = true;
        menu.assets().storage.SaveData();
    }
    Options o;
    o.headless = true;
    o.scene = "Court2";
    o.dataDir = dir.string();
    Session match(o);
    match.world().log.echo = false;
    std::string error;
    ASSERT_TRUE(match.Start(error)) << error;
    EXPECT_EQ(match.assets().storage.Coins, 500);
    EXPECT_TRUE(match.assets().contents.m_Players[7]->m_Unlocked);
    match.Frame(1.0f / 60);
    Gameplay::GameControl::m_Main->HandleEnd();  // a draw: the end screen pays 20 and saves
    for (int i = 0; i < 90; ++i) match.Frame(1.0f / 60);
    ASSERT_NE(UISystem::FindOpenUIByName("MatchEndMenuUI"), nullptr);
    EXPECT_EQ(match.assets().store.GetInt("Coins", -1), 520);
    EXPECT_EQ(match.assets().store.GetInt("PlayerUnlock_7", -1), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace toop::testing
