// The game in a real window (a virtual display in CI): it runs frames and quits cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

TEST(WindowedRun, RunsScriptedFramesAndQuitsCleanly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // Per process: other checkouts on the machine may run this test at the same time.
    auto dir = std::filesystem::temp_directory_path() / ("toop-windowed-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto shot = dir / "last.png";
    std::string cmd = std::string(TOOP_BINARY) + " --scene Court1 --frames 60 --summary --data-dir " + dir.string() +
                      " --screenshot " + shot.string() + " > " + (dir.string() + ".out") + " 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The last frame was saved as a PNG of the window's size.
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png.good());
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 1280);
    EXPECT_EQ(be32(20), 720);
    std::filesystem::remove_all(dir);
}
