// The gallery scenes open by name from the command line like the game's own.
#include <gtest/gtest.h>

#include "tests/support/GameRun.h"

namespace {

// Plays each listed scene for 30 frames in a fresh directory and checks the exit code, the silent
// output, the scene named in every frame and the log lines.
TEST(GalleryScene, EachOpensHeadlessByNameAndRunsItsFrames) {
    for (const char* scene : {"GalleryStadium"}) {
        SCOPED_TRACE(scene);
        const auto dir = gamerun::FreshDir(std::string("gallery-") + scene);
        const gamerun::Run r = gamerun::Play(dir, "", std::string("--scene ") + scene + " --frames 30");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(r.output, "");
        ASSERT_EQ(r.frames.size(), 30u);
        for (const auto& f : r.frames) EXPECT_EQ(f["scene"], scene);
        // rfind from position 0 can match only at the start, so 0 means the line begins with that
        // prefix.
        for (const std::string& line : r.Log())
            EXPECT_EQ(line.rfind("controls: ", 0), 0u) << "nothing but the controls line is logged: " << line;
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
