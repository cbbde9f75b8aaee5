#pragma once
// The menu scene run headless in-process from an input script: the script's
// clicks press buttons by path, as a player's taps would; the test reads the
// open screens, the log, saved progress and the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "tests/support/HeadlessSession.h"

namespace toop::testing {

class MainMenuRun : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Session> session;
    std::string platform = "desktop";
    std::string network = "lan";

    // Opens the menu scene; the script's times are seconds of game time.
    void Start(const std::string& script, std::vector<std::pair<std::string, std::string>> sets = {},
               bool keepData = false) {
        dir = sessions::FreshTestDir("toop-menu", keepData);
        std::filesystem::create_directories(dir);
        session.reset();
        std::ofstream(dir / "menu.input") << script;
        Options o = sessions::Headless("MainMenu", dir / "data");
        o.inputFile = (dir / "menu.input").string();
        o.platform = platform;
        o.network = network;
        o.sets = std::move(sets);
        session = sessions::Start(o);
        ASSERT_TRUE(session);
    }
    void TearDown() override {
        session.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) session->Frame(1.0f / 60);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

    GameAssets& assets() { return session->assets(); }
    engine::World& world() { return session->world(); }
    std::vector<std::string> Screens() const {
        return UISystem::m_Main ? UISystem::m_Main->OpenScreenNames() : std::vector<std::string>{};
    }
    bool IsOpen(const std::string& name) const {
        auto s = Screens();
        return std::find(s.begin(), s.end(), name) != s.end();
    }
    // Lines of the whole run that contain `part`.
    int LogCount(const std::string& part) const {
        int n = 0;
        for (const auto& l : session->world().log.All()) n += l.find(part) != std::string::npos;
        return n;
    }
    bool Logged(const std::string& part) const { return LogCount(part) > 0; }
};

}  // namespace toop::testing
