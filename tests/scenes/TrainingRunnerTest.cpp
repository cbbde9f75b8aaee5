// The training match through the game binary: the main menu's training
// button and its question, the whole match, the end screen's exit back to the
// menu, and no coins in the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

TEST(TrainingRunner, FromTheMenuThroughTheMatchAndBackWithoutCoins) {
    const fs::path dir = fs::temp_directory_path() / ("toop-training-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ostringstream script;
    script << "1.0 click BtnTrain\n2.5 click yes\n";
    for (int t = 190; t <= 300; t += 2) script << t << " click ExtiBtn\n";
    std::ofstream(dir / "training.input") << script.str();
    std::ostringstream cmd;
    cmd << TOOP_BINARY << " --headless --autopilot --scene MainMenu --dt 0.05 --seconds 320 --data-dir "
        << (dir / "data") << " --input " << (dir / "training.input") << " --trace "
        << (dir / "training.jsonl") << " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.str().c_str()), 0) << cmd.str();

    // The scenes in the order they ran, and whether the end screen came.
    std::vector<std::string> scenes;
    bool endScreen = false;
    std::ifstream in(dir / "training.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        if (scenes.empty() || scenes.back() != j["scene"]) scenes.push_back(j["scene"]);
        for (const auto& s : j["screens"]) endScreen |= s == "MatchEndMenuUI";
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Soccer_Scene_1", "MainMenu"}));
    EXPECT_TRUE(endScreen);

    engine::Log log;
    log.echo = false;
    engine::KeyValueStore store;
    store.Open(engine::KeyValueStore::PathInDirectory((dir / "data").string()), log);
    EXPECT_EQ(store.GetInt("Coins", 0), 0);
    store.Close();
    fs::remove_all(dir);
}
