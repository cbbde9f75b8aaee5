// The game in a real window (a virtual display in CI): it runs frames and quits cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(WindowedRun, RunsScriptedFramesAndQuitsCleanly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto dir = std::filesystem::temp_directory_path() / "toop-windowed-run";
    std::filesystem::remove_all(dir);
    std::string cmd = std::string(TOOP_BINARY) + " --scene Court1 --frames 60 --summary --data-dir " + dir.string() +
                      " > " + (dir.string() + ".out") + " 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(dir);
}
