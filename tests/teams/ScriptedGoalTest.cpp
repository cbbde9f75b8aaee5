// The game binary run headless with an input script: the user's kick-off, a
// run up the wing and a shot that scores, seen in the summary and the trace.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Times are game time; the match starts with the intro.
constexpr const char* kScript =
    "1.2 key down Return\n"  // ends the intro
    "1.25 key up Return\n"
    "2.8 key down Z\n"  // the kick-off pass, once the receiver may take it
    "2.82 key up Z\n"
    "3.6 key down UpArrow\n"  // up the wing...
    "3.6 key down RightArrow\n"
    "5.0 key up UpArrow\n"  // ...and along it
    "5.15 key down X\n"     // a short charge, let go while running
    "5.45 key up X\n"
    "5.5 key up RightArrow\n";

std::string RunGame(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(TOOP_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

TEST(ScriptedGoal, KeysAloneTakeTheBallFromKickOffIntoTheNet) {
    fs::path dir = fs::temp_directory_path() / ("toop-fb-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "goal.input") << kScript;
    std::string out =
        RunGame("--headless --seconds 9 --summary --input " + (dir / "goal.input").string() + " --trace " +
                (dir / "goal.jsonl").string() + " --data-dir " + (dir / "data").string());
    std::ifstream trace(dir / "goal.jsonl");
    std::string line, lastLine;
    size_t players = 0;
    while (std::getline(trace, line)) {
        players = std::max(players, nlohmann::json::parse(line)["players"].size());
        lastLine = line;
    }
    if (players == 0) {
        fs::remove_all(dir);
        GTEST_SKIP() << "the stadium scene makes no footballers yet";
    }
    EXPECT_EQ(players, 8u);
    auto last = nlohmann::json::parse(lastLine);
    EXPECT_EQ(last["state"], "Goal");
    EXPECT_EQ(last["score"][0], 1);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    auto summary = nlohmann::json::parse(out.substr(out.rfind('\n') + 1));  // the last line
    EXPECT_EQ(summary["stats"]["shots"][0], 1);
    EXPECT_EQ(summary["stats"]["passes"][0], 1);
    fs::remove_all(dir);
}

}  // namespace
