// The footballers' figures of content/footballers.json: a fault in them stops
// the start with the file and the field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/GameRun.h"

namespace {

// Runs the whole game on deliberately damaged copies of its content. Each case copies the shipped
// folder, swaps one piece of text in footballers.json, and asks for two frames. The game must
// instead exit with code 2, say what is wrong, and play no frame.
TEST(FootballerTuningContent, AFaultNamesItsFileAndFieldAndStopsTheRun) {
    struct Case {
        const char* from;
        const char* to;
        const char* said;
    };
    // Covers a value below its range, a zero, a missing field, a wrong type and an extra misspelt
    // key. The missing-field case also takes out the comma before the field, so the JSON itself
    // still parses.
    const Case cases[] = {
        {"\"shotLift\": 6", "\"shotLift\": -1", "footballers.json: kick.shotLift: -1.000000 is not from 0"},
        {"\"slideSeconds\": 0.4", "\"slideSeconds\": 0",
         "footballers.json: tackle.slideSeconds: 0.000000 is not"},
        {",\n    \"runGrip\": 2", "", "footballers.json: run.runGrip: missing"},
        {"\"reach\": 1", "\"reach\": \"far\"", "footballers.json: tackle.reach"},
        {"\"pickUpSpeed\": 60", "\"pickUpSpeed\": 60, \"pickupSpeed\": 60", "pickupSpeed"},
    };
    const std::filesystem::path shipped = std::filesystem::path(TOOP_SOURCE_DIR) / "content";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const auto dir = gamerun::FreshDir("footballer-content");
        const auto content = dir / "content";
        std::filesystem::copy(shipped, content);
        std::ifstream in(content / "footballers.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(c.from);
        // Stops the test when the shipped text no longer holds this figure; replace at npos would
        // throw.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the game reads the finished
        // file.
        std::ofstream(content / "footballers.json", std::ios::trunc) << text;
        const gamerun::Run r = gamerun::Play(dir, "", "--content " + content.string() + " --frames 2");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        EXPECT_TRUE(r.frames.empty()) << "no frame is played";
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
