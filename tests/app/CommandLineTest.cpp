// The game binary as a user or a script runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SealedInt.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    // The exit status, or -1 if the command could not be started or its shell did not exit
    // normally.
    int code;
    std::string out;  // standard output and standard error together
};

// `args` after the binary, or, with `prefixBinary` false, the whole command.
Result RunToop(const std::string& args, bool prefixBinary = true) {
    // The line goes through a shell with nothing quoted, so paths in args must not contain spaces
    // or shell characters.
    std::string cmd = (prefixBinary ? std::string(TOOP_BINARY) + " " : std::string()) + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // Called only once the output has been read to its end: a child blocked on a full pipe would
    // never exit, and pclose waits for it.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Binary mode keeps the bytes exact for comparison. A missing file reads as an empty string, so
// tests that compare two files should also check that one is not empty.
std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Gives each test a scratch directory named after the test and the process, so that tests running
// at the same time do not share files.
class CommandLine : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("toop-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        // A run that died before TearDown may have left a directory under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Starts with a space so it can be appended straight to other arguments. Runs within one test
    // share this directory, so a later run finds what an earlier one saved.
    std::string DataDir() const { return " --data-dir " + (dir / "data").string(); }
};

TEST_F(CommandLine, SameSeedAndScriptGiveTheSameTraceByteForByte) {
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // script before the game reads it.
    std::ofstream(dir / "in.txt")
        << "0.5 key down Return\n0.6 key up Return\n1.5 key down Return\n2 state Play\n"
           "3 ball 5 3 0 20 4 0\n";
    std::string common = "--headless --frames 600 --seed 7 --input " + (dir / "in.txt").string() + DataDir();
    ASSERT_EQ(RunToop(common + " --trace " + (dir / "a.jsonl").string()).code, 0);
    ASSERT_EQ(RunToop(common + " --trace " + (dir / "b.jsonl").string()).code, 0);
    std::string a = ReadFile(dir / "a.jsonl"), b = ReadFile(dir / "b.jsonl");
    // Two missing traces would compare equal, so one has to be shown to hold something.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // One line for each of the 600 frames. The check after it shows that the run got as far as
    // play, so the comparison covers more than the waiting before it.
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 600);
    EXPECT_NE(a.find("\"state\":\"Play\""), std::string::npos);
}

// The seed must reach the match: a runner that ignored it would pass the test above and
// make a soak of many seeds play one match many times.
TEST_F(CommandLine, OtherSeedsGiveOtherMatches) {
    std::vector<std::string> traces;
    for (int seed : {1, 2, 3}) {
        fs::path t = dir / ("seed" + std::to_string(seed) + ".jsonl");
        ASSERT_EQ(RunToop("--headless --demo --frames 900 --seed " + std::to_string(seed) + " --trace " +
                          t.string() + DataDir())
                      .code,
                  0);
        traces.push_back(ReadFile(t));
    }
    EXPECT_NE(traces[0], traces[1]);
    EXPECT_NE(traces[0], traces[2]);
    EXPECT_NE(traces[1], traces[2]);
}

TEST_F(CommandLine, DemoMatchEndsAndPrintsItsSummaryLast) {
    // No frame limit is given, so the run has to stop by itself when the match is over.
    Result r = RunToop("--headless --demo --set MatchMaxTime=3" + DataDir());
    ASSERT_EQ(r.code, 0) << r.out;
    // Trailing newlines go first, or the last line would be empty. If the output is a single line,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole string.
    std::string trimmed = r.out.substr(0, r.out.find_last_not_of('\n') + 1);
    std::string last = trimmed.substr(trimmed.rfind('\n') + 1);
    EXPECT_EQ(last.front(), '{');
    EXPECT_NE(last.find("\"state\":\"End\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"stats\""), std::string::npos);
}

TEST_F(CommandLine, QuietUnlessVerboseAndSaysItsVersion) {
    // A whole match writes only its summary; the log lines are there when asked for.
    Result quiet = RunToop("--headless --demo --set MatchMaxTime=3" + DataDir());
    ASSERT_EQ(quiet.code, 0) << quiet.out;
    // Standard error is merged into the output, so a stray warning there fails this too.
    EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 1) << quiet.out;
    EXPECT_EQ(quiet.out.find("match start"), std::string::npos);
    const std::string common = "--headless --demo --frames 400" + DataDir() + " --trace ";
    Result verbose = RunToop(common + (dir / "verbose.jsonl").string() + " --verbose");
    EXPECT_NE(verbose.out.find("match start"), std::string::npos) << verbose.out;
    // Once, the time to the first frame: on stderr only, never in the trace.
    const std::string mark = "toop: first frame done ";
    const size_t at = verbose.out.find(mark);
    ASSERT_NE(at, std::string::npos) << verbose.out;
    // Searching again from one past the first hit finds only a second one, and there must be none.
    EXPECT_EQ(verbose.out.find(mark, at + 1), std::string::npos) << verbose.out;
    EXPECT_NE(verbose.out.find("ms after the program started (monotonic clock ", at), std::string::npos);
    ASSERT_EQ(RunToop(common + (dir / "quiet.jsonl").string()).code, 0);
    // Logging must not affect the simulation: the same run with and without --verbose leaves
    // identical traces.
    EXPECT_EQ(ReadFile(dir / "verbose.jsonl"), ReadFile(dir / "quiet.jsonl"));

    Result version = RunToop("--version");
    EXPECT_EQ(version.code, 0);
    // Compares the whole output, so nothing may be printed before or after the version line.
    EXPECT_EQ(version.out, std::string("toop ") + TOOP_VERSION + "\n");
}

TEST_F(CommandLine, WithoutAPersianFontTheWindowedGameSaysWhichPackagesToInstall) {
    // A fontconfig that knows no font directory: no face at all.
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                      << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    // env has to come before the binary to set the variable for that process alone, hence the full
    // command with prefixBinary false. The run is not headless, since the message belongs to the
    // windowed game.
    Result r = RunToop("env FONTCONFIG_FILE=" + (dir / "fonts.conf").string() + " " +
                           std::string(TOOP_BINARY) + " --frames 1" + DataDir(),
                       false);
    // A code of its own, apart from the 2 that bad input gives.
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("no installed font can draw the game's Persian text"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fonts-noto-core"), std::string::npos);
    EXPECT_NE(r.out.find("fonts-dejavu-core"), std::string::npos);
}

// A GL the game does not know is named before any window opens; --gl wins over it.
TEST_F(CommandLine, AnUnknownGLInTheEnvironmentStopsTheWindowedGameNamingIt) {
    Result r = RunToop("env TOOP_GL=vulkan " + std::string(TOOP_BINARY) + " --frames 1" + DataDir(), false);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("TOOP_GL: 'vulkan' is not desktop or es"), std::string::npos) << r.out;
    // Given --gl, the environment is not read: without a display that is what stops the run.
    r = RunToop("env -u DISPLAY -u WAYLAND_DISPLAY TOOP_GL=vulkan " + std::string(TOOP_BINARY) +
                    " --gl es --frames 1" + DataDir(),
                false);
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
}

// The computer plays both sides of a demo: the user's saved progress is neither
// paid into nor saved over, headless or with a script that leaves the end screen.
TEST_F(CommandLine, DemoLeavesTheSavedProgressAlone) {
    const fs::path data = dir / "data";
    {
        // The inner scope closes this store before its file is read below and before the game
        // opens it.
        engine::Log log;
        log.echo = false;
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(engine::KeyValueStore::PathInDirectory(data.string()), log));
        engine::SealedInt::Seal(store, "Coins", 500);
        ASSERT_TRUE(store.Flush());
    }
    // The raw bytes are kept, not just the value, so a write that changes the file but leaves
    // Coins at 500 is caught as well.
    const std::string before = ReadFile(data / "progress.sqlite");
    ASSERT_FALSE(before.empty());
    // A 3-minute demo is over by 250 s of game time; then the free coins and the way out.
    std::ofstream(dir / "leave.txt") << "300 click BtnFreeCoin\n301 click ExtiBtn\n";
    // The first pass ends with the match. The second runs on to 320 s, so that the clicks at 300
    // and 301 s reach the end screen. Both use the same store, so neither may change it.
    for (const std::string& extra :
         {std::string(), " --seconds 320 --input " + (dir / "leave.txt").string()}) {
        SCOPED_TRACE(extra);
        Result r = RunToop("--headless --demo --verbose --set MatchMaxTime=3" + extra + DataDir());
        ASSERT_EQ(r.code, 0) << r.out;
        // Shows that the demo rule itself was reached. The line is looked for in the log, hence
        // --verbose.
        EXPECT_NE(r.out.find("a demo keeps no progress"), std::string::npos) << r.out;
        EXPECT_EQ(ReadFile(data / "progress.sqlite"), before) << "the store file changed";
    }
    // Opens the store again after both runs to show that it still reads and that the sealed value
    // comes back whole.
    engine::Log log;
    log.echo = false;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(engine::KeyValueStore::PathInDirectory(data.string()), log));
    EXPECT_EQ(engine::SealedInt::Read(store, "Coins").value, 500);
}

TEST_F(CommandLine, BadInputStopsWithAMessageNamingIt) {
    // The first line is valid and the second is not, so the message has to count to bad.txt:2.
    std::ofstream(dir / "bad.txt") << "1 key down Return\n2 kick ball\n";
    fs::create_directories(dir / "content");
    std::ofstream(dir / "content" / "catalogue.json") << "{ not json";
    // mentions is the part of the output that must name the culprit. Of the device files,
    // /dev/full opens normally and fails only when written to, so the write itself must be
    // checked, and /dev/zero never ends, so reading it needs a length limit.
    struct Case {
        std::string args;
        std::string mentions;
    } cases[] = {
        {"--headless --frobnicate", "--frobnicate"},
        {"--headless --set MatchMaxScore=99", "MatchMaxScore"},
        {"--headless --set m_MatchTeams=0,999", "m_MatchTeams"},
        {"--headless --scene Nowhere", "Nowhere"},
        {"--headless --input " + (dir / "bad.txt").string(), "bad.txt:2"},
        {"--headless --content " + (dir / "content").string(), "catalogue.json"},
        {"--headless --frames 50 --trace /dev/full", "--trace: writing /dev/full failed"},
        {"--headless --input " + dir.string(), "is a directory, not an input script"},
        {"--headless --input /dev/zero", "/dev/zero: longer than an input script may be"},
    };
    for (auto& c : cases) {
        Result r = RunToop(c.args + DataDir());
        // EXPECT rather than ASSERT, so that one failing case does not hide those after it.
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << c.args << "\n" << r.out;
    }
}

// Content naming art that nothing builds loads no more than broken JSON does.
TEST_F(CommandLine, ContentNamingMissingArtStopsWithExitTwoNamingTheField) {
    const fs::path shipped = fs::path(TOOP_SOURCE_DIR) / "content";
    // Each case spoils one field of a good catalogue and gives the message expected, with the
    // field's index. The shipped catalogue must hold at least two m_Balls, three m_Stadiums, five
    // m_Players and two m_Floors for these indices to exist.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* mentions;
    } cases[] = {
        {"ball template", [](nlohmann::json& j) { j["m_Balls"][1]["m_BallPrefab"] = "NoSuchBall"; },
         "catalogue.json: m_Balls[1].m_BallPrefab: no ball template \"NoSuchBall\""},
        {"a template of another kind", [](nlohmann::json& j) { j["m_Balls"][0]["m_BallPrefab"] = "Hair1"; },
         "m_Balls[0].m_BallPrefab: no ball template \"Hair1\""},
        {"stadium scene", [](nlohmann::json& j) { j["m_Stadiums"][2]["m_SceneName"] = "Nowhere"; },
         "catalogue.json: m_Stadiums[2].m_SceneName: no stadium scene \"Nowhere\""},
        {"the menu as a stadium", [](nlohmann::json& j) { j["m_Stadiums"][0]["m_SceneName"] = "MainMenu"; },
         "m_Stadiums[0].m_SceneName: no stadium scene \"MainMenu\""},
        {"skin texture", [](nlohmann::json& j) { j["m_Players"][3]["m_SkinTexture"] = "Skin9"; },
         "m_Players[3].m_SkinTexture: no skin texture \"Skin9\""},
        {"hair template", [](nlohmann::json& j) { j["m_Players"][4]["m_HairPrefab"] = "Hair0"; },
         "m_Players[4].m_HairPrefab: no hair template \"Hair0\""},
        {"floor texture", [](nlohmann::json& j) { j["m_Floors"][1]["m_FloorTexture"] = "Lava"; },
         "m_Floors[1].m_FloorTexture: no floor texture \"Lava\""},
    };
    // The other two content files are copied unchanged, so only the catalogue can be at fault.
    fs::create_directories(dir / "content");
    for (const char* name : {"messages.json", "gameplay.json"})
        fs::copy_file(shipped / name, dir / "content" / name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so that one case's damage does not carry over to the next.
        // The last argument lets the parser skip comments in the file.
        nlohmann::json j = nlohmann::json::parse(ReadFile(shipped / "catalogue.json"), nullptr, true, true);
        c.breakIt(j);
        std::ofstream(dir / "content" / "catalogue.json", std::ios::trunc) << j.dump(1);
        Result r = RunToop("--headless --frames 2 --content " + (dir / "content").string() + DataDir());
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.out.find(c.mentions), std::string::npos) << r.out;
    }
}

// A content folder beside the binary that cannot be read is passed over for the next place.
TEST_F(CommandLine, UnreadableContentBesideTheBinaryFallsBackToTheNextPlace) {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "share" / "toop");
    // A copy in its own tree lets the test decide what lies beside the binary.
    fs::copy_file(TOOP_BINARY, dir / "bin" / "toop");
    // The installed place, first in the search, is a link to itself: every look inside fails.
    fs::create_symlink("content", dir / "share" / "toop" / "content");
    // The next place leads to the real content, so the run can succeed only by moving on to it. No
    // --content is passed, as that would name the folder outright.
    fs::create_symlink(fs::path(TOOP_SOURCE_DIR) / "content", dir / "bin" / "content");
    const std::string cmd = (dir / "bin" / "toop").string() + " --headless --frames 2" + DataDir() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // The standard library's filesystem exceptions carry this text, so finding it would mean that
    // the failed look had surfaced as an error.
    EXPECT_EQ(out.find("filesystem error"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST_F(CommandLine, GnuStyleHelpAndASoakOfNoMatches) {
    const Result help = RunToop("-h");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("usage: toop", 0), 0u) << help.out;
    EXPECT_EQ(RunToop("--help").out, help.out);
    // The closing line of a soak, for no matches.
    const Result soak = RunToop("--soak 0");
    EXPECT_EQ(soak.code, 0) << soak.out;
    const auto line = nlohmann::json::parse(soak.out, nullptr, false);
    ASSERT_TRUE(line.is_object()) << soak.out;
    EXPECT_EQ(line["matches"], 0);
    EXPECT_EQ(line["brokenMatches"], 0);
    const Result run = RunToop("--headless --scene=Court1 --frames=3 --summary" + DataDir());
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("\"frames\":3"), std::string::npos) << run.out;
}

// SDL falls back to a driver without a screen when the display cannot be
// reached; the game then stops as it does without any display.
TEST_F(CommandLine, AnUnreachableDisplayIsNoDisplay) {
    const std::string env = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:59999 ";
    const Result r = RunToop(env + TOOP_BINARY + " --frames 2" + DataDir(), false);
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("toop: no display to open a window on; run with --headless"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("first frame"), std::string::npos) << r.out;
    // Asked for by name, the driver is used: the dummy one then has no OpenGL
    // for the window, which is another message (and starts no GL driver).
    const Result asked =
        RunToop(env + "SDL_VIDEODRIVER=dummy " + TOOP_BINARY + " --frames 2" + DataDir(), false);
    EXPECT_EQ(asked.code, 3);
    EXPECT_EQ(asked.out.find("no display"), std::string::npos) << asked.out;
    EXPECT_NE(asked.out.find("toop: cannot open a window"), std::string::npos) << asked.out;
}

// A data folder that cannot be made (a file stands in its way): the game plays
// on in memory and says so once, on stderr and, in a window, on the main menu.
TEST_F(CommandLine, SavingThatCannotHappenIsSaid) {
    std::ofstream(dir / "blocker") << "a file, not a folder";
    const std::string data = " --data-dir " + (dir / "blocker" / "data").string();
    const std::string said = "toop: progress cannot be saved in " + (dir / "blocker" / "data").string() +
                             "; it is kept in memory and lost at exit (--verbose says why)\n";
    const Result headless = RunToop("--headless --scene MainMenu --frames 30" + data);
    EXPECT_EQ(headless.code, 0) << headless.out;
    EXPECT_EQ(headless.out, said);

    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const fs::path trace = dir / "trace.jsonl";
    const Result windowed = RunToop("--scene MainMenu --frames 20 --trace " + trace.string() + data);
    EXPECT_EQ(windowed.code, 0) << windowed.out;
    EXPECT_NE(windowed.out.find(said), std::string::npos) << windowed.out;
    EXPECT_EQ(windowed.out.find(said), windowed.out.rfind(said)) << "said once";
    std::ifstream lines(trace);
    int told = 0;
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) {
        last = nlohmann::json::parse(line);
        for (const auto& l : last["log"])
            told += l == "runner: told the player that progress cannot be saved";
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(last["screens"], nlohmann::json::array({"MainMenuUI", "UIMessage_A"})) << last["screens"];
}

}  // namespace
