/*
 * Gives menu tests a running headless session and short helpers to drive it. SetUp makes an empty
 * directory and starts the menu on it; tests then open a screen, press buttons by path and read
 * the results from live storage or from the saved store. Opening and clicking both run frames
 * before returning, so checks see the settled state.
 */
#pragma once
// A headless run of the menu scene with its own saved-progress directory, the
// squad screen (or another menu screen) open, and buttons pressed by path as a
// script's click line presses them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "frontend/SquadUI.h"
#include "screens/ButtonPath.h"
#include "screens/UISystem.h"
#include "tests/support/HeadlessSession.h"

namespace squadtest {

namespace fs = std::filesystem;

inline fs::path FreshDir(const std::string& what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? info->name() : "x";
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
    // Purpose, test name and process id together keep directories of different tests and parallel
    // runs apart.
    fs::path dir =
        fs::temp_directory_path() / ("toop-squad-" + what + "-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::unique_ptr<toop::Session> StartMenu(const fs::path& dataDir) {
    auto s = sessions::Start(sessions::Headless("MainMenu", dataDir));
    // One frame lets the menu scene start before a test touches it; a failed start is returned as
    // null.
    if (s) s->Frame(1.0f / 60);
    return s;
}

struct MenuRun : ::testing::Test {
    fs::path dir;
    std::unique_ptr<toop::Session> session;

    void SetUp() override {
        dir = FreshDir("run");
        session = StartMenu(dir);
    }
    void TearDown() override {
        // The session goes first, so it is gone before its data directory is deleted.
        session.reset();
        fs::remove_all(dir);
    }

    toop::GameAssets& assets() { return session->assets(); }
    ScriptableObjects::DataStorage& storage() { return assets().storage; }
    ScriptableObjects::Player& player(int i) { return *assets().contents.m_Players[i]; }
    std::vector<int32_t> squad() { return *storage().m_PlayersSavedNumber; }
    // A key that was never saved reads as -1, which cannot be confused with footballer 0.
    int stored(const std::string& key) { return assets().store.GetInt(key, -1); }
    std::vector<int32_t> storedSquad() {
        std::vector<int32_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(stored("m_PlayersSavedNumber" + std::to_string(i)));
        return out;
    }

    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    // Replaces the open screens by `name` and lets it start.
    engine::GameObject* Open(const std::string& name) {
        // Only the main menu is closed here; a test opening several screens in turn removes the
        // earlier ones itself.
        UISystem::RemoveUI("MainMenuUI");
        engine::GameObject* screen = UISystem::ShowUI(name);
        Frames();
        return screen;
    }
    UI::SquadUI* OpenSquad() {
        engine::GameObject* screen = Open("SquadUI");
        return screen ? screen->GetComponent<UI::SquadUI>() : nullptr;
    }
    // Presses like the script line `click PATH`, then runs two frames.
    bool Click(const std::string& path) {
        // The result tells whether the press itself worked, taken before the frames that let its
        // effects happen.
        bool pressed = UI::ClickButtonPath(path);
        Frames();
        return pressed;
    }
    bool IsOpen(const std::string& name) { return UISystem::FindOpenUIByName(name) != nullptr; }
    std::string TextOf(engine::GameObject* root, const std::string& name) {
        engine::Text* t = UISystem::FindText(root, name);
        // A missing label yields a marker text, so a comparison fails readably instead of
        // following a null pointer.
        return t ? t->text : "<none>";
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : session->world().log.All())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace squadtest
