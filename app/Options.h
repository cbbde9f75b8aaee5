#pragma once
// The command line of the game binary.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace toop {

struct Options {
    bool headless = false;
    bool fullPresentation = false;  // headless, but pose, animate and paint all a window would show
    bool demo = false;              // a match that plays itself through (the play command's headless run)
    bool autopilot = false;         // the computer plays side 1 too
    bool summary = false;
    bool help = false;
    bool version = false;
    bool verbose = false;  // echo the game's log lines to stderr
    std::string scene;     // empty: the game's normal start
    std::optional<double> seconds;
    std::optional<long> frames;
    double dt = 1.0 / 60.0;
    uint64_t seed = 1;
    std::string dataDir;
    std::string configDir;  // --config-dir: where the controls file lives
    std::string contentDir;
    std::string platform = "desktop";
    std::vector<std::pair<std::string, std::string>> sets;  // --set FIELD=VALUE, in order
    std::string inputFile;
    std::string traceFile;
    std::string screenshotFile;
    int windowWidth = 1280, windowHeight = 720;  // --window WxH
    std::optional<double> dpi;                   // --dpi N: the display's density, in place of what it says
    std::optional<double> dateTime;              // fixed date-time, seconds since 1970
    std::optional<int> soak;                     // --soak N: N seeded matches (none: no soak)
    std::string ads = "pay";                     // what the simulated advert provider does
    std::string network = "lan";                 // network reachability: lan, carrier or none
    std::string gl;                              // --gl desktop|es; empty: $TOOP_GL, else the platform's
    std::string difficulty;                      // --difficulty easy|normal|hard; empty: the saved choice
    bool lockstep = false;  // headless: trace lines to stdout, each frame's script lines from stdin
};

// Parses argv; on a bad option fills error with a message naming it.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();

}  // namespace toop
