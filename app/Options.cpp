#include "app/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/RewardedVideo.h"

namespace toop {

namespace {

// A whole number in decimal digits only (no sign, no spaces) within lo..hi.
bool ToWhole(const std::string& s, uint64_t lo, uint64_t hi, uint64_t& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    out = std::strtoull(s.c_str(), nullptr, 10);
    return errno != ERANGE && out >= lo && out <= hi;
}

// A finite number in plain notation (no inf, nan or hexadecimal) within lo..hi.
bool ToDecimal(const std::string& s, double lo, double hi, double& out) {
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && out >= lo && out <= hi;
}

// Bounds that keep every run finite and every count inside its type.
constexpr uint64_t kMaxFrames = 1000000000;  // about 190 days at 60 frames a second
constexpr uint64_t kMaxSoakMatches = 1000000;
constexpr double kMaxSeconds = 10000000;  // about 115 days
constexpr double kMinDt = 0.001, kMaxDt = 1;
constexpr double kMaxDateTime = 253402300799;  // 9999-12-31 23:59:59 UTC

std::string Text(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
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
           "  --config-dir DIR       where the controls file lives (default $XDG_CONFIG_HOME/toop)\n"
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
           "  --difficulty easy|normal|hard   how well the computer plays (default: the saved choice)\n"
           "  --lockstep             headless: each frame's trace line to stdout, then that frame's script\n"
           "                         lines from stdin up to a line \"#end\" (see docs/runner.md)\n"
           "  --soak N               play N seeded matches headless and report broken invariants\n"
           "  --verbose              write the game's log lines to stderr as they come, and the\n"
           "                         time from the program's start to its first frame\n"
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
        if (a == "--headless")
            o.headless = true;
        else if (a == "--full-presentation")
            o.fullPresentation = true;
        else if (a == "--demo")
            o.demo = true;
        else if (a == "--autopilot")
            o.autopilot = true;
        else if (a == "--summary")
            o.summary = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--lockstep")
            o.lockstep = true;
        else if (a == "--scene") {
            if (!need(i, "--scene", o.scene)) return false;
        } else if (a == "--data-dir") {
            if (!need(i, "--data-dir", o.dataDir)) return false;
        } else if (a == "--config-dir") {
            if (!need(i, "--config-dir", o.configDir)) return false;
        } else if (a == "--content") {
            if (!need(i, "--content", o.contentDir)) return false;
        } else if (a == "--input") {
            if (!need(i, "--input", o.inputFile)) return false;
        } else if (a == "--trace") {
            if (!need(i, "--trace", o.traceFile)) return false;
        } else if (a == "--screenshot") {
            if (!need(i, "--screenshot", o.screenshotFile)) return false;
        } else if (a == "--platform") {
            if (!need(i, "--platform", o.platform)) return false;
            if (o.platform != "desktop" && o.platform != "android") {
                error = "option --platform: '" + o.platform + "' is not desktop or android";
                return false;
            }
        } else if (a == "--ads") {
            if (!need(i, "--ads", o.ads)) return false;
            engine::RewardedVideoProvider::Mode mode;
            if (!engine::RewardedVideoProvider::ModeFromName(o.ads, mode)) {
                error = "option --ads: '" + o.ads +
                        "' is not pay, close-early, request-error, show-error or slow";
                return false;
            }
        } else if (a == "--window") {
            if (!need(i, "--window", v)) return false;
            uint64_t width = 0, height = 0;
            const auto x = v.find('x');
            if (x == std::string::npos || !ToWhole(v.substr(0, x), 320, 7680, width) ||
                !ToWhole(v.substr(x + 1), 240, 4320, height)) {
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
        } else if (a == "--difficulty") {
            if (!need(i, "--difficulty", o.difficulty)) return false;
            if (o.difficulty != "easy" && o.difficulty != "normal" && o.difficulty != "hard") {
                error = "option --difficulty: '" + o.difficulty + "' is not easy, normal or hard";
                return false;
            }
        } else if (a == "--seconds" || a == "--dt" || a == "--date-time") {
            double d;
            if (!need(i, a.c_str(), v)) return false;
            const double lo = a == "--dt" ? kMinDt : 0;
            const double hi = a == "--dt" ? kMaxDt : a == "--seconds" ? kMaxSeconds : kMaxDateTime;
            if (!ToDecimal(v, lo, hi, d)) {
                error = "option " + a + ": '" + v + "' is not a number from " + Text(lo) + " to " + Text(hi);
                return false;
            }
            if (a == "--seconds")
                o.seconds = d;
            else if (a == "--dt")
                o.dt = d;
            else
                o.dateTime = d;
        } else if (a == "--frames" || a == "--seed" || a == "--soak") {
            uint64_t n;
            if (!need(i, a.c_str(), v)) return false;
            const uint64_t hi = a == "--frames" ? kMaxFrames : a == "--soak" ? kMaxSoakMatches : UINT64_MAX;
            if (!ToWhole(v, 0, hi, n)) {
                error = "option " + a + ": '" + v + "' is not a whole number from 0 to " + std::to_string(hi);
                return false;
            }
            if (a == "--frames")
                o.frames = static_cast<long>(n);
            else if (a == "--seed")
                o.seed = n;
            else
                o.soak = static_cast<int>(n);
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
    // An empty directory or file name would quietly mean the default (the real store, say).
    const std::pair<const char*, const std::string*> names[] = {
        {"--data-dir", &o.dataDir}, {"--content", &o.contentDir},        {"--input", &o.inputFile},
        {"--trace", &o.traceFile},  {"--screenshot", &o.screenshotFile}, {"--scene", &o.scene}};
    for (int i = 1; i < argc; ++i)
        for (const auto& [name, value] : names)
            if (argv[i] == std::string(name) && i + 1 < argc && argv[i + 1][0] == '\0') {
                error = std::string("option ") + name + ": an empty value names nothing";
                return false;
            }
    if (o.lockstep && (!o.headless || !o.inputFile.empty() || o.soak > 0)) {
        error = "option --lockstep: needs --headless and takes its script from stdin (no --input, no --soak)";
        return false;
    }
    if (o.soak > 1 && o.seed > UINT64_MAX - static_cast<uint64_t>(o.soak - 1)) {
        error = "option --seed: " + std::to_string(o.seed) + " + " + std::to_string(o.soak) +
                " matches of --soak runs past the largest seed";
        return false;
    }
    if (o.seconds && *o.seconds / o.dt > static_cast<double>(kMaxFrames)) {
        error = "option --seconds: " + Text(*o.seconds) + " s at --dt " + Text(o.dt) + " is more than " +
                std::to_string(kMaxFrames) + " frames";
        return false;
    }
    return true;
}

}  // namespace toop
