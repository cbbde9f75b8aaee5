// How long the game takes from its process start to its first frame, against
// the floor of any windowed program here: a bare SDL window with an OpenGL 3.3
// core context, cleared and swapped once. Each figure is a fresh process,
// timed from just before it is spawned to the monotonic-clock reading it
// prints once that frame is done (`toop --verbose` prints it; this binary,
// which links SDL and the GL loader only, does the bare path when run with
// --bare), so the process start and its dynamic loading are in every figure.
//
//   toop_start_bench [runs] [--toop PATH]
//
// Prints each run and the medians, then one JSON line
// {"bare_ms", "splash_ms", "menu_ms", "headless_ms", "splash_ratio", "menu_ratio"}.
// The windowed figures need a display (DISPLAY).
#include <SDL.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double MonotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The bare path, in this process: window, context, one cleared frame swapped.
int RunBare() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::fprintf(stderr, "bare frame presented (monotonic clock %.3f ms)\n", MonotonicMs());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Spawns `args`, reads its standard error, and returns the milliseconds from
// just before the spawn to the monotonic clock the child printed; -1 when it
// printed none.
double TimeToMark(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const double start = MonotonicMs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string err;
    char buf[4096];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) {
        std::fprintf(stderr, "start_bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const char* key = "monotonic clock ";
    const size_t at = err.find(key);
    if (at == std::string::npos) {
        std::fprintf(stderr, "start_bench: %s printed no first frame:\n%s\n", argv[0], err.c_str());
        return -1;
    }
    return std::strtod(err.c_str() + at + std::strlen(key), nullptr) - start;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The toop binary beside this one (both are built into the same directory).
std::string ToopBeside(const char* self) {
    std::string path = self;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "toop";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBare();
    int runs = 7;
    std::string toop = ToopBeside(argv[0]);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--toop") == 0 && i + 1 < argc)
            toop = argv[++i];
        else if (std::atoi(argv[i]) > 0)
            runs = std::atoi(argv[i]);
        else {
            std::fprintf(stderr, "usage: toop_start_bench [runs] [--toop PATH]\n");
            return 2;
        }
    }
    const bool windowed = std::getenv("DISPLAY") != nullptr;
    if (!windowed) std::fprintf(stderr, "start_bench: no DISPLAY, timing the headless start only\n");
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) return 1;
    self[len] = 0;
    std::vector<double> bare, splash, menu, headless;
    std::printf("run  bare_ms  splash_ms  menu_ms  headless_ms\n");
    for (int r = 0; r < runs; ++r) {
        // In turn, so that a change in the machine's load falls on all of them.
        double b = -1, s = -1, m = -1;
        if (windowed) {
            b = TimeToMark({self, "--bare"});
            s = TimeToMark({toop, "--frames", "1", "--verbose"});
            m = TimeToMark({toop, "--scene", "MainMenu", "--frames", "1", "--verbose"});
        }
        const double h = TimeToMark({toop, "--headless", "--demo", "--frames", "1", "--verbose"});
        std::printf("%3d  %7.1f  %9.1f  %7.1f  %11.1f\n", r + 1, b, s, m, h);
        if (b >= 0) bare.push_back(b);
        if (s >= 0) splash.push_back(s);
        if (m >= 0) menu.push_back(m);
        if (h >= 0) headless.push_back(h);
    }
    const double mb = Median(bare), ms = Median(splash), mm = Median(menu), mh = Median(headless);
    std::printf("median %7.1f  %9.1f  %7.1f  %11.1f\n", mb, ms, mm, mh);
    std::printf(
        "{\"bare_ms\": %.1f, \"splash_ms\": %.1f, \"menu_ms\": %.1f, \"headless_ms\": %.1f, "
        "\"splash_ratio\": %.2f, \"menu_ratio\": %.2f}\n",
        mb, ms, mm, mh, mb > 0 ? ms / mb : -1, mb > 0 ? mm / mb : -1);
    return 0;
}
