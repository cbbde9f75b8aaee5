// The game in a real window (a virtual display in CI): it runs frames and quits cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "tests/support/Pixels.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

TEST(WindowedRun, RunsScriptedFramesAndQuitsCleanly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // Per process: other checkouts on the machine may run this test at the same time.
    auto dir = std::filesystem::temp_directory_path() / ("toop-windowed-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto shot = dir / "last.png";
    std::string cmd = std::string(TOOP_BINARY) + " --scene Court1 --frames 60 --summary --data-dir " +
                      dir.string() + " --screenshot " + shot.string() + " > " + (dir.string() + ".out") +
                      " 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The last frame was saved as a PNG of the window's size, and shows the match's intro: the pitch
    // round the dark panel of the two clubs.
    engine::Image img;
    std::string error;
    ASSERT_TRUE(engine::LoadPng(shot.string(), img, error)) << error;
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    const engine::Color grass = shots::Mean(img, shots::FromFractions(img, 0.02f, 0.6f, 0.18f, 0.9f));
    EXPECT_GT(grass.g, grass.r + 0.1f);
    EXPECT_GT(grass.g, grass.b + 0.1f);
    const engine::Color panel = shots::Mean(img, shots::FromFractions(img, 0.25f, 0.12f, 0.4f, 0.18f));
    EXPECT_LT(shots::Luma(panel), 0.25f);
    EXPECT_GT(panel.b, panel.r);
    std::filesystem::remove_all(dir);
}

namespace {

// Other tests' windows come and go on the same display: errors about a window
// that vanished between the listing and the look are expected.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The top-level window of process pid, by the _NET_WM_PID that SDL sets.
::Window FindWindowOf(Display* d, pid_t pid) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
    if (pidAtom == 0) return 0;
    ::Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    if (XQueryTree(d, root, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) {
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &after, &data) == Success &&
                data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
                found = children[i];
            if (data) XFree(data);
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
    const std::string out = (dir / "out.txt").string(), data = (dir / "data").string(),
                      tracePath = trace.string();
    std::vector<std::string> args = {TOOP_BINARY,  "--scene", "Court1",  "--seconds", "8",
                                     "--data-dir", data,      "--trace", tracePath};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, TOOP_BINARY, &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    XSetErrorHandler(IgnoreXErrors);
    ::Window w = 0;
    for (int i = 0; i < 200 && !w; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        w = FindWindowOf(display, pid);
    }
    if (!w) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_NE(w, 0u) << "the game's window did not appear";
    for (int i = 0; i < 100 && SizeOf(trace) < 20000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto beforeHiding = SizeOf(trace);
    XUnmapWindow(display, w);
    XFlush(display);
    // The frame in flight ends: a slow build on a busy machine may take more
    // than one interval for it, so wait until the trace stands still.
    auto hidden = SizeOf(trace);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const auto now = SizeOf(trace);
        if (now == hidden) break;
        hidden = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    const auto stillHidden = SizeOf(trace);
    XMapWindow(display, w);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto shownAgain = SizeOf(trace);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    XCloseDisplay(display);
    EXPECT_GT(beforeHiding, 0u);
    EXPECT_EQ(stillHidden, hidden) << "frames went on while the window was hidden";
    EXPECT_GT(shownAgain, stillHidden) << "frames did not resume once it was shown";
    std::filesystem::remove_all(dir);
}
