// The controls file: written with the defaults on first start, read at every
// start; each entry that cannot be used is named in one log line and keeps its
// default, and the rest of the file still counts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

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

// Both key sets are written and read back; a key taken from the other set swaps with it.
TEST(ControlsFile, BothKeySetsRoundTripAndNeverShareAKey) {
    fs::path dir = gamerun::FreshDir("controls-two-sets");
    Loaded first = Load(dir);
    EXPECT_EQ(first.bindings.Key(ControlActions::Pass, 1), KeyCode::G);
    EXPECT_EQ(first.bindings.Key(ControlActions::MoveUp, 1), KeyCode::I);
    std::ifstream written(dir / "controls.txt");
    const std::string text((std::istreambuf_iterator<char>(written)), {});
    EXPECT_NE(text.find("P2Shoot = H"), std::string::npos) << text;
    // Side 2's pass onto side 1's: side 1's pass takes side 2's old key.
    ASSERT_TRUE(first.bindings.Rebind(static_cast<int>(ControlActions::P2Pass), KeyCode::Z));
    EXPECT_EQ(first.bindings.Key(ControlActions::Pass), KeyCode::G);
    ASSERT_TRUE(first.bindings.Rebind(static_cast<int>(ControlActions::P2MoveUp), KeyCode::O));
    std::string why;
    ASSERT_TRUE(ScriptableObjects::SaveControls(first.bindings, why)) << why;
    Loaded again = Load(dir);
    EXPECT_TRUE(again.lines.empty()) << again.lines.front();
    EXPECT_EQ(again.bindings.m_Keys, first.bindings.m_Keys);
    EXPECT_EQ(again.bindings.Key(ControlActions::Pass, 1), KeyCode::Z);
    EXPECT_EQ(again.bindings.Key(ControlActions::MoveUp, 1), KeyCode::O);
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
        // The second set's entries are checked against the first set's keys too.
        {"second set on the first", "P2Pass = X\n", "X is named by Shoot and P2Pass", ControlActions::P2Pass,
         KeyCode::G},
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

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Loads on a worker: a loader that blocks on what it opens fails the test instead of hanging it.
Loaded LoadWithoutBlocking(const fs::path& dir, bool& blocked) {
    auto done = std::async(std::launch::async, [&] { return Load(dir); });
    blocked = done.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
    if (blocked) {
        // Let a reader stuck on a FIFO go: a writer comes and leaves at once.
        int fd = ::open((dir / "controls.txt").c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return done.get();
}

TEST(ControlsFile, AFileThatCannotBeUsedGivesTheDefaultsAndIsLeftAlone) {
    const std::string lines = "Pass = Q\n";
    std::string big;
    while (big.size() <= 64 * 1024) big += lines;
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
        const char* logged;
    } cases[] = {
        {"binary", [](const fs::path& f) { std::ofstream(f) << std::string("Pass = Q\n\0\x01\x02", 13); },
         "is not text"},
        {"not UTF-8", [](const fs::path& f) { std::ofstream(f) << "Pass = Q\n\xff\xfe\n"; }, "is not text"},
        {"a surrogate", [](const fs::path& f) { std::ofstream(f) << "Pass = \xed\xa0\x80\n"; },
         "is not text"},
        {"a directory", [](const fs::path& f) { fs::create_directories(f); }, "(a directory)"},
        // A FIFO blocked the start for ever; a link to /dev/zero was read until memory ran out.
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"bigger than 64 KB", [&](const fs::path& f) { std::ofstream(f) << big; },
         "more than a controls file may hold (65536)"},
        // Not "missing": writing the defaults would replace the user's link.
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("nowhere/controls.txt", f); },
         "a link to nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = gamerun::FreshDir("controls-unusable");
        const fs::path file = dir / "controls.txt";
        c.make(file);
        const bool wasLink = fs::is_symlink(file);
        const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
        bool blocked = false;
        Loaded l = LoadWithoutBlocking(dir, blocked);
        EXPECT_FALSE(blocked);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NE(l.lines[0].find(c.logged), std::string::npos) << l.lines[0];
        EXPECT_EQ(l.bindings.m_Keys, ControlBindings::kDefaultKeys);
        EXPECT_EQ(fs::is_symlink(file), wasLink) << "the user's file is not replaced";
        if (fs::is_regular_file(file) && !wasLink) {
            EXPECT_EQ(ReadFile(file), before);
        }
    }
}

TEST(ControlsFile, WhatEditorsAndPeopleWriteIsRead) {
    struct Case {
        const char* what;
        std::string text;
        KeyCode pass;
        float deadZone;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBFPass = Q\nPadDeadZone = 0.5\n", KeyCode::Q, 0.5f},
        {"any case", "pass = keypad4\npaddeadzone = .25\n", KeyCode::Keypad4, 0.25f},
        {"shouting", "PASS = LEFTARROW\nMoveLeft = W\n", KeyCode::LeftArrow, 0.2f},
        {"the edge", "PadDeadZone = 0.9\n", KeyCode::Z, 0.9f},
        {"CRLF lines", "Pass = Q\r\nPadDeadZone = 0\r\n", KeyCode::Q, 0.0f},
        {"many digits", "PadDeadZone = 0.123456789\n", KeyCode::Z, 0.123456789f},
        {"tiny", "PadDeadZone = 0.0000001\n", KeyCode::Z, 1e-7f},  // once saved as 1e-07
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = WithFile("controls-forms", c.text);
        Loaded l = Load(dir);
        EXPECT_TRUE(l.lines.empty()) << l.lines.front();
        EXPECT_EQ(l.bindings.Key(ControlActions::Pass), c.pass);
        EXPECT_EQ(l.bindings.m_PadDeadZone, c.deadZone);
        // What the game saves of them, it reads back as they were.
        std::string why;
        ASSERT_TRUE(ScriptableObjects::SaveControls(l.bindings, why)) << why;
        Loaded again = Load(dir);
        EXPECT_TRUE(again.lines.empty()) << again.lines.front();
        EXPECT_EQ(again.bindings.m_Keys, l.bindings.m_Keys);
        EXPECT_EQ(again.bindings.m_PadDeadZone, c.deadZone);
    }
    // Numbers other than plain decimal digits are refused, whatever strtod would make of them.
    for (const char* v : {"0x1p-2", "2.5e-1", "+0.5", "-0", "inf", "nan", "0,5", "0.5.1", ".", "0.9000001"}) {
        SCOPED_TRACE(v);
        Loaded l = Load(WithFile("controls-number", std::string("PadDeadZone = ") + v + "\n"));
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NE(l.lines[0].find("is not a number from 0 to 0.9"), std::string::npos) << l.lines[0];
        EXPECT_FLOAT_EQ(l.bindings.m_PadDeadZone, ControlBindings::kDefaultDeadZone);
    }
}

TEST(ControlsFile, ALoadSaysAFewProblemsShortlyAndCountsTheRest) {
    // 5000 lines of "x" wrote 5000 log lines; one long value was echoed whole.
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "x\n";
    text += "Pass = " + std::string(20000, 'Q') + "\n";
    text += "Shoot = \xd8\xaa" + std::string(100, 'a') + "\n";
    Loaded l = Load(WithFile("controls-many", text));
    ASSERT_EQ(l.lines.size(), 6u);
    EXPECT_NE(l.lines[5].find("4997 more problems not shown"), std::string::npos) << l.lines[5];
    for (const std::string& line : l.lines) EXPECT_LT(line.size(), 300u) << line;

    Loaded values = Load(WithFile("controls-long", "Pass = " + std::string(20000, 'Q') +
                                                       "\nShoot = " + std::string(39, 'a') + "\xd8\xaa\n"));
    ASSERT_EQ(values.lines.size(), 2u);
    EXPECT_NE(values.lines[0].find("'" + std::string(40, 'Q') + "...' (20000 bytes)"), std::string::npos)
        << values.lines[0];
    // Cut on a character's boundary: the Persian letter is left out whole.
    EXPECT_NE(values.lines[1].find("'" + std::string(39, 'a') + "...' (41 bytes)"), std::string::npos)
        << values.lines[1];
}

// A headless run plays on the default bindings, whatever the user's file says,
// and neither reads nor writes it; the trace's first frame says what was used.
TEST(ControlsFile, AHeadlessRunUsesTheDefaultsUnlessGivenAConfigDir) {
    fs::path home = gamerun::FreshDir("controls-home");
    fs::path config = home / "config";
    fs::create_directories(config / "toop");
    std::ofstream(config / "toop" / "controls.txt") << "Pass = Q\n";
    auto run = [&](const std::string& args) {
        const fs::path trace = home / "trace.jsonl";
        const std::string cmd = "HOME=" + home.string() + " XDG_CONFIG_HOME=" + config.string() + " " +
                                TOOP_BINARY + " --headless --frames 2 --data-dir " +
                                (home / "data").string() + " --trace " + trace.string() + " " + args +
                                " > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream f(trace);
        std::string first;
        std::getline(f, first);
        return nlohmann::json::parse(first)["log"].dump();
    };
    std::string first = run("");
    EXPECT_NE(first.find("controls: the defaults (a headless run reads no controls file"), std::string::npos)
        << first;
    EXPECT_NE(first.find("Pass = Z,"), std::string::npos) << first;
    first = run("--demo");
    EXPECT_NE(first.find("Pass = Z,"), std::string::npos) << first;
    first = run("--config-dir " + (config / "toop").string());
    EXPECT_NE(first.find("controls.txt: MoveUp = UpArrow"), std::string::npos) << first;
    EXPECT_NE(first.find("Pass = Q,"), std::string::npos) << first;

    // Without a file, none is made.
    fs::remove_all(config);
    run("");
    run("--demo");
    EXPECT_FALSE(fs::exists(config)) << "a headless run made the user's config folder";
    EXPECT_FALSE(fs::exists(home / ".config"));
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
