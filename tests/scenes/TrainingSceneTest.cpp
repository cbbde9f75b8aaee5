// The training match: the saved squad against a computer side for three
// minutes, no coins, the cup left alone, and back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "match/GameControl.h"
#include "presentation/SoccerEndUI.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "teams/TeamControl.h"
#include "tests/support/HeadlessSession.h"

namespace fs = std::filesystem;
using Gameplay::GameControl;
using Gameplay::GameStates;

namespace {

// Plays a whole training match in a headless session over a prepared store, one frame of 1/60
// second at a time. SetUp writes the saved progress to disk, and Start then opens a session on the
// same directory. The store file's bytes are read before the session starts and again once the
// menu is back, and both readings must be equal.
std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TrainingScene : public ::testing::Test {
protected:
    fs::path dataDir;
    std::unique_ptr<toop::Session> session;

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        dataDir = fs::temp_directory_path() / ("toop-training-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        // Saved progress: some coins, a bought squad, club 2, and a cup in its semi-final.
        engine::Log log;
        log.echo = false;
        engine::KeyValueStore store;
        store.Open(engine::KeyValueStore::PathInDirectory(dataDir.string()), log);
        store.SetInt("Coins", 120);
        store.SetInt("m_PlayerSavedTeam", 2);
        // Places 0 to 3 get players 8 to 11, which the test later looks for in Team1.
        for (int place = 0; place < 4; ++place)
            store.SetInt("m_PlayersSavedNumber" + std::to_string(place), 8 + place);
        store.SetInt("OfflineCup_HaveSavedData", 1);
        store.SetInt("OfflineCup_Level", 1);
        store.SetInt("OfflineCup_PlayerTeamID", 2);
        for (int i = 0; i < 8; ++i) store.SetInt("OfflineCup_Teams1-" + std::to_string(i), i);
        // Teams 0, 2, 4 and 6 go on to the second round, so the user's team 2 is still in the cup.
        for (int i = 0; i < 4; ++i) store.SetInt("OfflineCup_Teams2-" + std::to_string(i), 2 * i);
        ASSERT_TRUE(store.Flush());
        store.Close();
    }
    void TearDown() override {
        // The session ends before its data directory is deleted.
        session.reset();
        fs::remove_all(dataDir);
    }
    void Start() {
        toop::Options o = sessions::Headless("Soccer_Scene_1", dataDir);
        o.autopilot = true;  // the computer takes the user's kick-offs and restarts
        session = sessions::Start(o);
        ASSERT_TRUE(session);
        session->Frame(1.0f / 60);
    }
    // Looked up on each call, since loading the scene again may replace the object behind m_Main.
    GameControl& gc() { return *GameControl::m_Main; }
};

TEST_F(TrainingScene, SavedSquadPlaysThreeMinutesForNothingAndReturnsToTheMenu) {
    const fs::path storeFile = dataDir / engine::KeyValueStore::kFileName;
    const std::string before = FileBytes(storeFile);
    Start();
    auto& a = session->assets();
    a.gameplay.m_MatchMode = ScriptableObjects::MatchModes::OfflineCup;  // left over from a cup visit
    // Loads the scene again so that the match is set up with the leftover cup mode in place.
    session->world().LoadSceneNow("Soccer_Scene_1");
    session->Frame(1.0f / 60);

    const auto& c = a.contents;
    EXPECT_EQ(gc().Team1->m_KitData, c.m_Kits[2].get());
    EXPECT_EQ(gc().Team2->m_KitData, c.m_Kits[3].get());
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(gc().Team1->m_PlayerData[place], c.m_Players[8 + place].get());
    EXPECT_FLOAT_EQ(gc().MatchLimitTime, 180);

    float played = 0;  // seconds of running clock
    // The cap is 21600 frames, or 360 seconds, so a match that never ends fails the assert below
    // instead of hanging.
    for (int frame = 0; frame < 60 * 60 * 6 && !session->MatchOver(); ++frame) {
        // Only frames in the Play state count, so pauses in play do not add to the 180 seconds.
        if (gc().GameState == GameStates::Play) played += 1.0f / 60;
        session->Frame(1.0f / 60);
    }
    ASSERT_TRUE(session->MatchOver());
    session->Frame(1.0f / 60);  // the end screen's first frame, where a match pays
    EXPECT_NEAR(played, 180, 0.5f);
    EXPECT_TRUE(gc().SecondHalf);
    auto* end = UISystem::FindOpenUIByName("MatchEndMenuUI")->GetComponent<Gameplay::SoccerEndUI>();
    EXPECT_EQ(end->m_CoinNum, 0);
    EXPECT_FALSE(end->m_FreeCoinBtn->gameObject().activeInHierarchy());
    EXPECT_EQ(a.storage.Coins, 120);

    // The click is followed by one more frame before the active scene is checked.
    EXPECT_TRUE(UI::ClickButtonPath("ExtiBtn"));
    session->Frame(1.0f / 60);
    EXPECT_EQ(session->world().activeSceneName(), "MainMenu");
    EXPECT_FALSE(a.gameplay.m_PlayerOfflineCupMatch);
    EXPECT_EQ(a.offlineCup.m_Level, 1);
    EXPECT_FALSE(a.offlineCup.m_PlayerEliminated);
    // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both files.
    EXPECT_TRUE(FileBytes(storeFile) == before) << "a training match writes nothing to the store";
}

}  // namespace
