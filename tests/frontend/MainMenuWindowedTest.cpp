// Leaving the game from the main menu of a windowed run closes the window and
// ends the run at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

TEST(MainMenuWindowed, ExitWithoutRatingEndsTheRun) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto dir = std::filesystem::temp_directory_path() / ("toop-menu-exit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "exit.input") << "0.5 click BtnExit\n1.0 click no\n";
    // Without the quit the run would go on for 30 seconds.
    std::string cmd = std::string(TOOP_BINARY) +
                      " --scene MainMenu --seconds 30 --summary --window 960x720 --data-dir " +
                      (dir / "data").string() + " --input " + (dir / "exit.input").string() + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int status = pclose(p);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    auto summary = nlohmann::json::parse(out.substr(out.rfind('\n') + 1));
    EXPECT_EQ(summary["scene"], "MainMenu");
    EXPECT_LT(summary["time"].get<double>(), 2.0);  // ended right after the answer at 1 s
}
