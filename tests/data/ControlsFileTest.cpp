// The controls file: written with the defaults on first start, read at every
// start; each entry that cannot be used is named in one log line and keeps its
// default, and the rest of the file still counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/ControlsFile.h"
#include "engine/core/Log.h"
#include "tests/support/GameRun.h"

namespace fs = std::filesystem;
using engine::KeyCode;
using ScriptableObjects::ControlActions;
using ScriptableObjects::ControlBindings;

namespace {

struct Loaded {
    ControlBindings bindings;
    std::vector<std::string> lines;
};

Loaded Load(const fs::path& dir) {
    Loaded out;
    engine::Log log;
    log.echo = false;
    ScriptableObjects::LoadControls(dir.string(), out.bindings, log);
    out.lines = log.All();
    return out;
}

fs::path WithFile(const std::string& name, const std::string& text) {
    fs::path dir = gamerun::FreshDir(name);
    std::ofstream(dir / "controls.txt", std::ios::binary) << text;
    return dir;
}

TEST(ControlsFile, FirstStartWritesTheDefaultsWhichReadBackAsTheyWere) {
    fs::path dir = gamerun::FreshDir("controls-first") / "not" / "yet";
    Loaded first = Load(dir);
    EXPECT_TRUE(first.lines.empty());
    ASSERT_TRUE(fs::exists(dir / "controls.txt"));
    EXPECT_EQ(first.bindings.m_Keys, ControlBindings::kDefaultKeys);

    // A rebinding saved is what the next start reads.
    first.bindings.Rebind(static_cast<int>(ControlActions::Pass), KeyCode::Q);
    first.bindings.m_PadDeadZone = 0.35f;
    std::string why;
    ASSERT_TRUE(ScriptableObjects::SaveControls(first.bindings, why)) << why;
    Loaded again = Load(dir);
    EXPECT_TRUE(again.lines.empty()) << again.lines.front();
    EXPECT_EQ(again.bindings.Key(ControlActions::Pass), KeyCode::Q);
    EXPECT_FLOAT_EQ(again.bindings.m_PadDeadZone, 0.35f);
}

TEST(ControlsFile, BadEntriesAreNamedOnceAndKeepTheirDefaults) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;  // part of the one line expected
        ControlActions entry;
        KeyCode expected;
    } cases[] = {
        {"unknown key", "Pass = Banana\nShoot = Q\n", "Pass: unknown key 'Banana'", ControlActions::Pass,
         KeyCode::Z},
        {"unknown entry", "Dribble = Q\nShoot = W  # comment\n", "unknown entry 'Dribble'",
         ControlActions::Shoot, KeyCode::W},
        {"reserved key", "Sprint = Escape\n", "Sprint: Escape is kept for the game", ControlActions::Sprint,
         KeyCode::C},
        {"menus' key", "Shoot = Return\n", "Shoot: Return is kept for the game", ControlActions::Shoot,
         KeyCode::X},
        {"entry given twice", "Cross = Q\nCross = W\n", "Cross is given twice", ControlActions::Cross,
         KeyCode::S},
        {"not Name = Value", "Pass Q\nShoot = W\n", "is not \"Name = Value\"", ControlActions::Shoot,
         KeyCode::W},
        // A key named by two entries: both set by the file, both back to their defaults.
        {"key named twice", "Pass = Q\nShoot = Q\n", "Q is named by Pass and Shoot", ControlActions::Pass,
         KeyCode::Z},
        // A file key on another entry's default: the file's entry gives way.
        {"key of another default", "MoveUp = X\n", "X is named by MoveUp and Shoot", ControlActions::MoveUp,
         KeyCode::UpArrow},
        {"dead zone too big", "PadDeadZone = 2\n", "PadDeadZone: '2' is not a number", ControlActions::Pass,
         KeyCode::Z},
        {"dead zone not a number", "PadDeadZone = nan\n", "PadDeadZone: 'nan'", ControlActions::Pass,
         KeyCode::Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded l = Load(WithFile("controls-bad", c.text));
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NE(l.lines[0].find(c.logged), std::string::npos) << l.lines[0];
        EXPECT_NE(l.lines[0].find("controls.txt"), std::string::npos) << "names the file";
        EXPECT_EQ(l.bindings.Key(c.entry), c.expected);
        EXPECT_FLOAT_EQ(l.bindings.m_PadDeadZone, ControlBindings::kDefaultDeadZone);
        // No key does two things.
        for (int a = 0; a < ScriptableObjects::kControlActionCount; ++a)
            for (int b = a + 1; b < ScriptableObjects::kControlActionCount; ++b)
                EXPECT_NE(l.bindings.m_Keys[a], l.bindings.m_Keys[b]);
    }
}

TEST(ControlsFile, AFileThatCannotBeUsedGivesTheDefaultsAndIsLeftAlone) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    } cases[] = {
        {"binary", std::string("Pass = Q\n\0\x01\x02", 13), "is not text"},
        {"not UTF-8", "Pass = Q\n\xff\xfe\n", "is not text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = WithFile("controls-nottext", c.text);
        Loaded l = Load(dir);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NE(l.lines[0].find(c.logged), std::string::npos) << l.lines[0];
        EXPECT_EQ(l.bindings.m_Keys, ControlBindings::kDefaultKeys);
        std::ifstream f(dir / "controls.txt", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), c.text)
            << "the user's file is not replaced";
    }
    // A directory where the file should be: cannot be read.
    fs::path dir = gamerun::FreshDir("controls-dir");
    fs::create_directories(dir / "controls.txt");
    Loaded l = Load(dir);
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NE(l.lines[0].find("cannot be read"), std::string::npos) << l.lines[0];
    EXPECT_EQ(l.bindings.m_Keys, ControlBindings::kDefaultKeys);
}

TEST(ControlsFile, TheGameStartsWithABadFileAndPlaysOnItsGoodEntries) {
    // Pass rebound to Q, a broken Shoot line: the kick-off pass is taken with Q.
    fs::path dir = WithFile("controls-game", "Pass = Q\nShoot = ???\n");
    gamerun::Run r = gamerun::Play(dir,
                                   "1.2 key down Return\n1.25 key up Return\n"
                                   "2.8 key down Q\n2.82 key up Q\n",
                                   "--seconds 4");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(r.Logged("Shoot: unknown key '\?\?\?'; it keeps X"));
    EXPECT_EQ(r.frames.back()["state"], "Play");
}

}  // namespace
