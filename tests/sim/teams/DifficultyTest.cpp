// The computer's level through the game binary: chosen on the match options
// screen and kept in saved progress, overridden by --difficulty, and what
// Normal and Hard change in a demo (both sides at the level).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/GameRun.h"

namespace {

// All four runs share one directory, so progress saved by one is what the next starts from; a
// fresh directory per run would lose the choice under test.
TEST(Difficulty, ChosenOnTheOptionsScreenKeptInProgressAndPlayedInTheNextMatch) {
    const auto dir = gamerun::FreshDir("difficulty-choice");
    // A new player starts at Normal.
    gamerun::Run first = gamerun::Play(dir, "", "--scene Court1 --seconds 0.5");
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(first.Logged("match: difficulty normal"));
    const std::string clicks =
        "1.0 show MatchOptionsMenuUI\n"
        "1.5 click BtnDifficultyNext\n"
        "1.6 click BtnDifficultyNext\n";  // no further than hard
    gamerun::Run menu = gamerun::Play(dir, clicks, "--scene MainMenu --seconds 2");
    ASSERT_EQ(menu.code, 0) << menu.output;
    // Hard is stored as 2. The fallback of -1 matches no expected level, so a missing key fails
    // here instead of passing as a choice.
    EXPECT_EQ(gamerun::Store(dir).kv.GetInt("Difficulty", -1), 2);
    gamerun::Run match = gamerun::Play(dir, "", "--scene Court1 --seconds 0.5");
    EXPECT_TRUE(match.Logged("match: difficulty hard"));
    // The runner's choice wins for the run and is not saved.
    gamerun::Run easy = gamerun::Play(dir, "", "--scene Court1 --seconds 0.5 --difficulty easy");
    EXPECT_TRUE(easy.Logged("match: difficulty easy"));
    // Still 2 after the easy run: the override reached the match but not the saved progress.
    EXPECT_EQ(gamerun::Store(dir).kv.GetInt("Difficulty", -1), 2);
    std::filesystem::remove_all(dir);
}

TEST(Difficulty, AnUnknownLevelIsRefusedByName) {
    const auto dir = gamerun::FreshDir("difficulty-bad");
    gamerun::Run r = gamerun::Play(dir, "", "--seconds 0.1 --difficulty medium");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("option --difficulty: 'medium' is not easy, normal or hard"), std::string::npos)
        << r.output;
}

// Each case swaps one fragment of the shipped difficulty.json in a private copy of the content,
// then expects exit code 2 and a message naming the spot.
TEST(Difficulty, ABrokenLevelFileStopsTheGameNamingTheField) {
    struct Case {
        const char* from;
        const char* to;
        const char* mentions;
    } cases[] = {
        {"\"tackleChance\": 0.4", "\"tackleChance\": 2", "difficulty.json: normal.tackleChance: 2"},
        {"\"hard\": {", "\"tough\": {", "difficulty.json"},
        {"\"netGrip\": 10", "\"netGrip\": \"x\"", "feel.netGrip"},
        {"\"diveLatest\": 1.2", "\"diveLatest\": 0.1", "normal.diveLatest: is below diveSoonest"},
    };
    const std::filesystem::path shipped = std::filesystem::path(TOOP_SOURCE_DIR) / "content";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const auto dir = gamerun::FreshDir("difficulty-content");
        // Without the recursive option this copies only the files directly inside content, not its
        // subdirectories.
        std::filesystem::copy(shipped, dir / "content");
        std::string text;
        {
            std::ifstream in(shipped / "difficulty.json");
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const auto at = text.find(c.from);
        // The fragments include the shipped values, so retuning difficulty.json stops the test
        // here until the cases are updated.
        ASSERT_NE(at, std::string::npos);
        // Only the first match is replaced. Two cases expect a message about normal, so their
        // fragments must occur first in that level's block.
        text.replace(at, std::strlen(c.from), c.to);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        std::ofstream(dir / "content" / "difficulty.json", std::ios::trunc) << text;
        gamerun::Run r = gamerun::Play(dir, "", "--seconds 0.1 --content " + (dir / "content").string());
        std::filesystem::remove_all(dir);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    }
}

// What a 3-minute demo's trace shows of the keepers and the shots.
struct Seen {
    int dives = 0;
    std::set<float> shotCharges;  // of footballers in the shot state
};

Seen PlayDemo(const std::string& level) {
    const auto dir = gamerun::FreshDir("difficulty-demo-" + level);
    gamerun::Run r = gamerun::Play(dir, "", "--demo --seed 2 --set MatchMaxTime=3 --difficulty " + level);
    std::filesystem::remove_all(dir);
    // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(r.code, 0) << r.output;
    Seen seen;
    // Footballers who were diving when last seen. A dive counts on entry only: 30 frames in a row
    // in a dive state add one, and leaving the state lets the next dive count again.
    std::set<int> diving;
    for (const auto& f : r.frames)
        for (const auto& p : f["players"]) {
            // Side and place in one key, unique while places stay below 10: side 2, place 0 gives
            // 20.
            const int who = p["side"].get<int>() * 10 + p["place"].get<int>();
            const bool dive = p["state"] == "GKDiveLeft" || p["state"] == "GKDiveRight";
            if (dive && !diving.count(who)) seen.dives += 1;
            if (dive)
                diving.insert(who);
            else
                diving.erase(who);
            if (p["state"] == "Shoot" && p["place"] != 0)
                seen.shotCharges.insert(p["shotChargePower"].get<float>());
        }
    return seen;
}

// Shot charges are compared as distinct values, so many shots at one charge count once; Normal and
// Hard must each show at least three.
TEST(Difficulty, KeepersDiveAndShotsVaryInPowerOnlyAboveEasy) {
    const Seen easy = PlayDemo("easy");
    EXPECT_EQ(easy.dives, 0);
    EXPECT_LE(easy.shotCharges.size(), 1u) << "the plain computer shoots uncharged";
    for (const char* level : {"normal", "hard"}) {
        SCOPED_TRACE(level);
        const Seen seen = PlayDemo(level);
        EXPECT_GT(seen.dives, 0);
        EXPECT_GE(seen.shotCharges.size(), 3u);
    }
}

}  // namespace
