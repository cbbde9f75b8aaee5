#pragma once
// The game's menu scene run in-process, headless, on a store in a temporary
// directory: screens are opened by name, buttons pressed by path as a script
// would, and a second session on the same directory is a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/core/World.h"
#include "screens/ButtonPath.h"
#include "screens/UIMessage_A.h"
#include "screens/UISystem.h"
#include "tests/support/HeadlessSession.h"

namespace setuptest {

namespace fs = std::filesystem;

struct MenuRun : ::testing::Test {
    fs::path dir;
    std::unique_ptr<toop::Session> session;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("toop-setup-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Restart();
    }
    void TearDown() override {
        session.reset();
        fs::remove_all(dir);
    }

    // A new run of the game on the same saved progress, in the menu scene.
    void Restart() {
        session.reset();
        session = sessions::Start(sessions::Headless("MainMenu", dir));
        ASSERT_TRUE(session);
        Frames(2);
    }

    engine::World& world() { return session->world(); }
    toop::GameAssets& assets() { return session->assets(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // Opens a screen in place of whatever is open, and lets it start.
    engine::GameObject* OpenAlone(const std::string& name) {
        for (const std::string& open : Screens()) UISystem::RemoveUI(open);
        engine::GameObject* screen = UISystem::ShowUI(name);
        Frames(1);
        return screen;
    }
    // Presses a button by path, as the script line "click PATH" does; then a frame.
    bool Click(const std::string& path) {
        bool pressed = UI::ClickButtonPath(path);
        Frames(1);
        return pressed;
    }
    std::vector<std::string> Screens() {
        return UISystem::m_Main ? UISystem::m_Main->OpenScreenNames() : std::vector<std::string>{};
    }
    bool IsOpen(const std::string& name) {
        auto s = Screens();
        return std::find(s.begin(), s.end(), name) != s.end();
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : world().log.All())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    template <class B>
    B* Behaviour(const std::string& screen) {
        engine::GameObject* obj = UISystem::FindOpenUIByName(screen);
        return obj ? obj->GetComponentInChildren<B>(true) : nullptr;
    }
    // The open box of kind A, with its panel.
    UIMessage_A* Box() { return Behaviour<UIMessage_A>("UIMessage_A"); }
};

}  // namespace setuptest
