// A whole offline cup played through the runner from the menu scene with a
// fresh store: the team choice, then one run per round (menu -> cup screen
// -> options -> match -> end screen -> menu -> cup screen), then a run that
// takes the prize. The user's goals come from the developer command `ball`;
// the rest of the match plays itself (--autopilot), so that no kick-off
// waits for a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What a run showed: the scene and the open screens of every frame.
struct RunTrace {
    std::vector<std::pair<std::string, std::vector<std::string>>> screens;  // scene, open screens
    // A screen list of `scene` holding `screen`, after a list holding `after`.
    bool ShownAfter(const std::string& after, const std::string& scene, const std::string& screen) const {
        auto holds = [](const std::vector<std::string>& list, const std::string& name) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        bool seen = false;
        for (const auto& [s, list] : screens) {
            if (holds(list, after))
                seen = true;
            else if (seen && s == scene && holds(list, screen))
                return true;
        }
        return false;
    }
};

class CupRunner : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("toop-cup-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    RunTrace Run(const std::string& name, const std::string& script, double seconds) {
        std::ofstream(dir / (name + ".input")) << script;
        const fs::path trace = dir / (name + ".jsonl");
        std::ostringstream cmd;
        cmd << TOOP_BINARY << " --headless --autopilot --scene MainMenu --dt 0.05 --seconds " << seconds
            << " --data-dir " << (dir / "data") << " --input " << (dir / (name + ".input")) << " --trace "
            << trace << " >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.str().c_str()), 0) << cmd.str();
        RunTrace out;
        std::ifstream in(trace);
        std::string line;
        while (std::getline(in, line)) {
            json j = json::parse(line);
            out.screens.emplace_back(j["scene"], j["screens"].get<std::vector<std::string>>());
        }
        fs::remove(trace);
        return out;
    }
    int Stored(const std::string& key) {
        engine::Log log;
        log.echo = false;
        engine::KeyValueStore store;
        store.Open(engine::KeyValueStore::PathInDirectory((dir / "data").string()), log);
        return store.GetInt(key, -1);
    }
};

// One round: open the cup, its next match, the options' Next, five goals
// into the opponent's goal in the first half, and the end screen's exit
// pressed until it comes. Clicks are 1.5 s apart, so that a screen's
// entrance is over before its button is pressed.
std::string RoundScript() {
    std::ostringstream s;
    s << "1.0 click BtnOfflineCup\n"
         "2.5 click BtnNext\n"  // cup screen: the next match
         "4.0 click BtnNext\n"  // options: start
         "6.5 click BtnSkip\n"
         "7.5 state Play\n";
    // Side 1 plays towards +x in the first half; a shot beside the keeper.
    for (int goal = 0; goal < 5; ++goal) s << 10 + 12 * goal << " ball 19.6 1.5 2.2 12 0 0\n";
    for (int t = 300; t <= 700; t += 2) s << t << " click ExtiBtn\n";
    return s.str();
}

TEST_F(CupRunner, ThreeRoundsFromTheMenuToThePrize) {
    // A fresh store: the menu's cup button leads to the team choice, whose
    // Next (on an owned club) starts the cup and opens the cup screen.
    RunTrace choice = Run("choice", "1.0 click BtnOfflineCup\n2.5 click BtnNext\n", 4);
    EXPECT_TRUE(choice.ShownAfter("CupPlayerTeamUI", "MainMenu", "OfflineCupUI"));
    ASSERT_EQ(Stored("OfflineCup_HaveSavedData"), 1);
    EXPECT_EQ(Stored("OfflineCup_Level"), 0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RunTrace run = Run("round" + std::to_string(round), RoundScript(), 720);
        // The way round: the options, a match, its end screen, and the cup
        // screen again in the menu, opened by the menu on its return.
        EXPECT_TRUE(run.ShownAfter("OfflineCupUI", "MainMenu", "MatchOptionsMenuUI"));
        EXPECT_TRUE(run.ShownAfter("MatchOptionsMenuUI", "Court1", "MatchUI"));
        EXPECT_TRUE(run.ShownAfter("MatchEndMenuUI", "MainMenu", "OfflineCupUI"));
        EXPECT_EQ(Stored("OfflineCup_Level"), round + 1);
        EXPECT_EQ(Stored("OfflineCup_HaveSavedData"), 1);
        if (::testing::Test::HasFailure()) return;
    }
    const int coins = Stored("Coins");
    EXPECT_GE(coins, 3 * 20);  // three matches paid, each at least a draw's
    RunTrace prize = Run("prize", "1.0 click BtnOfflineCup\n2.5 click BtnReward\n2.6 click BtnReward\n", 4);
    EXPECT_TRUE(prize.ShownAfter("OfflineCupUI", "MainMenu", "MainMenuUI"));
    EXPECT_EQ(Stored("Coins"), coins + 200);
    EXPECT_EQ(Stored("OfflineCup_HaveSavedData"), 0);
    // Counted at the ends that paid: the user's goals of the cup matches, none a friendly; the cup once.
    EXPECT_GE(Stored("AchievementCounter_1"), 5);
    EXPECT_EQ(Stored("AchievementCounter_3"), 0);
    EXPECT_EQ(Stored("AchievementAchieved_4"), 1);
    // The prize unlocks the first locked club of the catalogue (the fourth), and no other.
    EXPECT_EQ(Stored("KitUnlock_3"), 1);
    EXPECT_EQ(Stored("KitUnlock_4"), 0);
    // The next cup can be played with it.
    Run("next",
        "1.0 click BtnOfflineCup\n2.0 click TeamPanel_0/BtnRight\n2.2 click TeamPanel_0/BtnRight\n"
        "2.4 click TeamPanel_0/BtnRight\n3.0 click BtnNext\n",
        4);
    EXPECT_EQ(Stored("OfflineCup_HaveSavedData"), 1);
    EXPECT_EQ(Stored("OfflineCup_PlayerTeamID"), 3);
}

}  // namespace
