// The game in a real window (a virtual display in CI): it runs frames and quits cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
// clang-format off
#include <X11/Xlib.h>
// clang-format on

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

namespace {

// The game's top-level window on the display, found by its title.
Window FindToopWindow(Display* d) {
    ::Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(d, children[i], &name) && name) {
                if (std::string(name) == "Toop") found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
    }
    return found;
}

std::uintmax_t SizeOf(const std::filesystem::path& p) {
    std::error_code ec;
    auto s = std::filesystem::file_size(p, ec);
    return ec ? 0 : s;
}

}  // namespace

// A window taken off the screen (unmapped, as hiding or minimising does) stops
// drawing and running frames until it is shown again.
TEST(WindowedRun, HiddenWindowSleepsInsteadOfDrawing) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    auto dir = std::filesystem::temp_directory_path() / ("toop-hidden-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto trace = dir / "trace.jsonl";
    std::string cmd = std::string(TOOP_BINARY) + " --scene Court1 --seconds 8 --data-dir " +
                      (dir / "data").string() + " --trace " + trace.string() + " > " +
                      (dir / "out.txt").string() + " 2>&1";
    std::thread run([&] { std::system(cmd.c_str()); });
    ::Window w = 0;
    for (int i = 0; i < 100 && !w; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        w = FindToopWindow(display);
    }
    ASSERT_NE(w, 0u) << "the game's window did not appear";
    for (int i = 0; i < 100 && SizeOf(trace) < 20000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto beforeHiding = SizeOf(trace);
    XUnmapWindow(display, w);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the frame in flight ends
    const auto hidden = SizeOf(trace);
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    const auto stillHidden = SizeOf(trace);
    XMapWindow(display, w);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto shownAgain = SizeOf(trace);
    run.join();
    XCloseDisplay(display);
    EXPECT_GT(beforeHiding, 0u);
    EXPECT_EQ(stillHidden, hidden) << "frames went on while the window was hidden";
    EXPECT_GT(shownAgain, stillHidden) << "frames did not resume once it was shown";
    std::filesystem::remove_all(dir);
}
