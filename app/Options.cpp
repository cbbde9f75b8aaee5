#include "app/Options.h"

#include "engine/platform/RewardedVideo.h"

#include <cstdlib>
#include <cstring>

namespace toop {

namespace {

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

bool ToLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

const char* UsageText() {
    return "usage: toop [options]\n"
           "  --headless             run without a window (fixed frame delta, reproducible)\n"
           "  --full-presentation    headless, but keep what only a window shows (poses, looks)\n"
           "  --demo                 play a whole match by itself (the computer plays both sides)\n"
           "  --autopilot            the computer plays side 1 too\n"
           "  --scene NAME           start in this scene (Splash, MainMenu, Court1-3, Soccer_Scene_1)\n"
           "  --seconds S            stop after S seconds of run time\n"
           "  --frames N             stop after N frames\n"
           "  --dt S                 headless frame delta in seconds (default 1/60)\n"
           "  --seed N               seed of the random generator (default 1)\n"
           "  --data-dir DIR         where saved progress lives (default $XDG_DATA_HOME/toop)\n"
           "  --content DIR          content files (default: $TOOP_CONTENT, else beside the binary)\n"
           "  --platform desktop|android\n"
           "  --set FIELD=VALUE      set a field of the match setup record, e.g. MatchMaxTime=3\n"
           "  --input FILE           scripted input (see docs/runner.md)\n"
           "  --trace FILE           write one JSON object per frame\n"
           "  --summary              print a JSON summary as the last line at exit\n"
           "  --screenshot FILE      save a PNG of the last frame (windowed)\n"
           "  --window WxH           size of the window (default 1280x720)\n"
           "  --date-time SECONDS    fix the date-time clock (seconds since 1970)\n"
           "  --ads MODE             simulated adverts: pay, close-early, request-error, show-error, slow\n"
           "  --network lan|carrier|none   network reachability (default lan)\n"
           "  --soak N               play N seeded matches headless and report broken invariants\n"
           "  --verbose              write the game's log lines to stderr as they come\n"
           "  --version\n"
           "  --help\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    auto need = [&](int& i, const char* name, std::string& value) {
        if (i + 1 >= argc) {
            error = std::string("option ") + name + " needs a value";
            return false;
        }
        value = argv[++i];
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], v;
        if (a == "--headless") o.headless = true;
        else if (a == "--full-presentation") o.fullPresentation = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--summary") o.summary = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--scene") { if (!need(i, "--scene", o.scene)) return false; }
        else if (a == "--data-dir") { if (!need(i, "--data-dir", o.dataDir)) return false; }
        else if (a == "--content") { if (!need(i, "--content", o.contentDir)) return false; }
        else if (a == "--input") { if (!need(i, "--input", o.inputFile)) return false; }
        else if (a == "--trace") { if (!need(i, "--trace", o.traceFile)) return false; }
        else if (a == "--screenshot") { if (!need(i, "--screenshot", o.screenshotFile)) return false; }
        else if (a == "--platform") {
            if (!need(i, "--platform", o.platform)) return false;
            if (o.platform != "desktop" && o.platform != "android") {
                error = "option --platform: '" + o.platform + "' is not desktop or android";
                return false;
            }
        } else if (a == "--ads") {
            if (!need(i, "--ads", o.ads)) return false;
            engine::RewardedVideoProvider::Mode mode;
            if (!engine::RewardedVideoProvider::ModeFromName(o.ads, mode)) {
                error = "option --ads: '" + o.ads + "' is not pay, close-early, request-error, show-error or slow";
                return false;
            }
        } else if (a == "--window") {
            if (!need(i, "--window", v)) return false;
            long width = 0, height = 0;
            const auto x = v.find('x');
            if (x == std::string::npos || !ToLong(v.substr(0, x), width) || !ToLong(v.substr(x + 1), height) ||
                width < 320 || height < 240 || width > 7680 || height > 4320) {
                error = "option --window: '" + v + "' is not WIDTHxHEIGHT from 320x240 to 7680x4320";
                return false;
            }
            o.windowWidth = static_cast<int>(width);
            o.windowHeight = static_cast<int>(height);
        } else if (a == "--network") {
            if (!need(i, "--network", o.network)) return false;
            if (o.network != "lan" && o.network != "carrier" && o.network != "none") {
                error = "option --network: '" + o.network + "' is not lan, carrier or none";
                return false;
            }
        } else if (a == "--seconds" || a == "--dt" || a == "--date-time") {
            double d;
            if (!need(i, a.c_str(), v)) return false;
            if (!ToDouble(v, d) || !(d >= 0) || (a == "--dt" && (d <= 0 || d > 1))) {
                error = "option " + a + ": '" + v + "' is not a valid number";
                return false;
            }
            if (a == "--seconds") o.seconds = d;
            else if (a == "--dt") o.dt = d;
            else o.dateTime = d;
        } else if (a == "--frames" || a == "--seed" || a == "--soak") {
            long n;
            if (!need(i, a.c_str(), v)) return false;
            if (!ToLong(v, n) || n < 0) {
                error = "option " + a + ": '" + v + "' is not a whole number of 0 or more";
                return false;
            }
            if (a == "--frames") o.frames = n;
            else if (a == "--seed") o.seed = static_cast<uint64_t>(n);
            else o.soak = static_cast<int>(n);
        } else if (a == "--set") {
            if (!need(i, "--set", v)) return false;
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "option --set: '" + v + "' is not FIELD=VALUE";
                return false;
            }
            o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace toop
