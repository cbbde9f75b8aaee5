/*
 * Turns argv into an Options record or a single error message. Rows() describes each long option
 * as a name, whether it takes a value, and a function that checks and stores that value; small
 * factories such as Flag and Whole build the common kinds. ParseOptions makes getopt_long's table
 * from those rows and uses a row's index to find its way back from the returned code to the
 * function to call. Rules that involve several options are checked after the loop, so the order on
 * the command line does not matter to them. Parsing stops at the first error and leaves what was
 * stored before it.
 */
#include "app/Options.h"

#include <getopt.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/platform/RewardedVideo.h"

namespace toop {

namespace {

// An empty string is refused here, which is what makes both number parsers reject a missing part
// such as the one after the point in "5.".
bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number in decimal digits only (no sign, no spaces) within lo..hi.
bool ToWhole(const std::string& s, uint64_t lo, uint64_t hi, uint64_t& out) {
    // strtoull itself would skip leading spaces and accept a sign, turning "-1" into the largest
    // value, so the digits are checked first.
    if (!AllDigits(s)) return false;
    // strtoull sets errno on overflow but does not clear it on success; a leftover ERANGE would
    // reject a good number.
    errno = 0;
    out = std::strtoull(s.c_str(), nullptr, 10);
    // On overflow strtoull returns UINT64_MAX, which would pass the range test for --seed, whose
    // upper limit is that very value. The ERANGE test catches it.
    return errno != ERANGE && out >= lo && out <= hi;
}

// A plain decimal number, digits with perhaps a point and more digits (no
// sign, exponent, inf, nan or hexadecimal), within lo..hi.
bool ToDecimal(const std::string& s, double lo, double hi, double& out) {
    // With no point, substr(0, npos) is the whole string. "2.5" is checked as "2" and "5"; ".5"
    // and "5." fail on an empty half, and "1.2.3" fails because its second half is "2.3".
    const size_t point = s.find('.');
    if (!AllDigits(s.substr(0, point)) || (point != std::string::npos && !AllDigits(s.substr(point + 1))))
        return false;
    out = std::strtod(s.c_str(), nullptr);
    // A very long row of digits overflows to infinity in strtod, hence the isfinite test.
    return std::isfinite(out) && out >= lo && out <= hi;
}

// Bounds that keep every run finite and every count inside its type.
constexpr uint64_t kMaxFrames = 1000000000;  // about 190 days at 60 frames a second
// Must stay within int, since the setter of --soak casts to it.
constexpr uint64_t kMaxSoakMatches = 1000000;
constexpr double kMaxSeconds = 10000000;  // about 115 days
// The lower limit also keeps dt away from zero, by which ParseOptions and the headless runner
// divide.
constexpr double kMinDt = 0.001, kMaxDt = 1;
constexpr double kMaxDateTime = 253402300799;  // 9999-12-31 23:59:59 UTC

// Formats a limit for a message without padding zeros: 0.001 gives "0.001" and 10000000 gives
// "10000000", where %g alone would switch to an exponent.
std::string Text(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

}  // namespace

// This text is written by hand and not built from Rows(), so an option added, renamed or given
// other limits there must be changed here too. The defaults it quotes likewise repeat the
// initialisers in Options.
const char* UsageText() {
    return "usage: toop [options]\n"
           "  (a value follows its option or an '=', as in --seconds=90; numbers are plain decimal)\n"
           "  --headless             run without a window (fixed frame delta, reproducible)\n"
           "  --full-presentation    headless, but keep what only a window shows (poses, looks)\n"
           "  --demo                 play a whole match by itself (the computer plays both sides)\n"
           "  --autopilot            the computer plays side 1 too\n"
           "  --scene NAME           start in this scene (Splash, MainMenu, Court1-3, Soccer_Scene_1,\n"
           "                         GalleryStadium)\n"
           "  --seconds S            stop after S seconds of run time, e.g. 90 or 2.5\n"
           "  --frames N             stop after N frames\n"
           "  --dt S                 headless frame delta in seconds, 0.001 to 1 (default 1/60)\n"
           "  --seed N               seed of the random generator (default 1)\n"
           "  --data-dir DIR         where saved progress lives (default $XDG_DATA_HOME/toop)\n"
           "  --config-dir DIR       where the controls file lives (default $XDG_CONFIG_HOME/toop)\n"
           "  --content DIR          content files (default: $TOOP_CONTENT, else beside the binary)\n"
           "  --platform desktop|android\n"
           "  --set FIELD=VALUE      set a field of the match setup record, e.g. MatchMaxTime=3\n"
           "  --input FILE           scripted input (see docs/runner.md)\n"
           "  --trace FILE           write one JSON object per frame\n"
           "  --summary              print a JSON summary as the last line at exit\n"
           "  --screenshot FILE      save a PNG of the last frame (windowed runs only)\n"
           "  --window WxH           size of the window (default 1280x720)\n"
           "  --dpi N                the display's dots an inch, 50 to 1500, e.g. 400 for a phone\n"
           "                         (default: what the display says; sizes the touch controls)\n"
           "  --gl desktop|es        OpenGL 3.3 core or OpenGL ES 3.0 (default: $TOOP_GL, else desktop)\n"
           "  --date-time S          fix the date-time clock (seconds since 1970)\n"
           "  --ads MODE             simulated adverts: pay, close-early, request-error, show-error, slow\n"
           "  --network lan|carrier|none   network reachability (default lan)\n"
           "  --difficulty easy|normal|hard   how well the computer plays (default: the saved choice)\n"
           "  --lockstep             headless: each frame's trace line to stdout, then that frame's script\n"
           "                         lines from stdin up to a line \"#end\" (see docs/runner.md)\n"
           "  --soak N               play N seeded matches headless and report broken invariants\n"
           "  --verbose              write the game's log lines to stderr as they come, and the\n"
           "                         time from the program's start to its first frame\n"
           "  --version\n"
           "  -h, --help\n";
}

namespace {

// What an option does with its value; on a bad value it fills error with what
// follows "option --NAME: " and returns false.
using Apply = std::function<bool(Options&, const std::string& value, std::string& error)>;

// A row's position in Rows() becomes its getopt_long code, and takesValue decides whether
// getopt_long demands a value or refuses one.
struct OptionRow {
    const char* name;  // without the leading dashes
    bool takesValue;
    Apply apply;
};

// A flag can switch its field on but not off, so the field has to start out false for the option
// to mean anything.
OptionRow Flag(const char* name, bool Options::*field) {
    return {name, false, [field](Options& o, const std::string&, std::string&) {
                o.*field = true;
                return true;
            }};
}

// A file, folder or scene name: an empty one would quietly mean the default (the real store, say).
OptionRow Name(const char* name, std::string Options::*field) {
    return {name, true, [field](Options& o, const std::string& v, std::string& error) {
                if (v.empty()) error = "an empty value names nothing";
                o.*field = v;
                return !v.empty();
            }};
}

// The value is stored before it is checked, so after a refusal the field holds the refused text;
// the false result is what tells the caller not to use it.
OptionRow OneOf(const char* name, std::string Options::*field, std::vector<std::string> allowed) {
    return {name, true, [field, allowed](Options& o, const std::string& v, std::string& error) {
                o.*field = v;
                for (const std::string& a : allowed)
                    if (v == a) return true;
                error = "'" + v + "' is not ";
                // Joins the choices as prose: three give "lan, carrier or none", two give "desktop
                // or android".
                for (size_t i = 0; i < allowed.size(); ++i)
                    error += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + allowed[i];
                return false;
            }};
}

// The limit hi is what makes the narrowing cast in a row's setter lossless, so it must fit the
// type of the field that setter writes.
OptionRow Whole(const char* name, uint64_t hi, std::function<void(Options&, uint64_t)> set) {
    return {name, true, [hi, set](Options& o, const std::string& v, std::string& error) {
                uint64_t n = 0;
                if (!ToWhole(v, 0, hi, n)) {
                    error = "'" + v + "' is not a whole number from 0 to " + std::to_string(hi);
                    return false;
                }
                set(o, n);
                return true;
            }};
}

// Both limits are allowed values, and the message quotes them through Text so that it cannot drift
// from the check.
OptionRow Decimal(const char* name, double lo, double hi, std::function<void(Options&, double)> set) {
    return {name, true, [lo, hi, set](Options& o, const std::string& v, std::string& error) {
                double d = 0;
                if (!ToDecimal(v, lo, hi, d)) {
                    error = "'" + v + "' is not a plain decimal number from " + Text(lo) + " to " + Text(hi);
                    return false;
                }
                set(o, d);
                return true;
            }};
}

bool ApplyWindow(Options& o, const std::string& v, std::string& error) {
    uint64_t width = 0, height = 0;
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not all digits. A capital X is not a separator.
    const auto x = v.find('x');
    if (x == std::string::npos || !ToWhole(v.substr(0, x), 320, 7680, width) ||
        !ToWhole(v.substr(x + 1), 240, 4320, height)) {
        error = "'" + v + "' is not WIDTHxHEIGHT from 320x240 to 7680x4320";
        return false;
    }
    o.windowWidth = static_cast<int>(width);
    o.windowHeight = static_cast<int>(height);
    return true;
}

bool ApplyAds(Options& o, const std::string& v, std::string& error) {
    o.ads = v;
    // Filled only to test the name. The text is what Options keeps, and Session::Start converts it
    // again for the advert provider.
    engine::RewardedVideoProvider::Mode mode;
    if (engine::RewardedVideoProvider::ModeFromName(v, mode)) return true;
    error = "'" + v + "' is not pay, close-early, request-error, show-error or slow";
    return false;
}

// Checks the shape alone; whether the field exists and accepts the value is decided later, when
// Session::Start applies the list. Repeated --set options add up in the order given, where other
// options overwrite.
bool ApplySet(Options& o, const std::string& v, std::string& error) {
    // The split is at the first '=', so a value may itself contain one, or be empty. A leading '='
    // leaves no field name and is refused.
    const auto eq = v.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "'" + v + "' is not FIELD=VALUE";
        return false;
    }
    o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    return true;
}

// Every option, in the order --help lists them.
const std::vector<OptionRow>& Rows() {
    // Built once on first use and kept for the whole run, so the name pointers copied into
    // getopt_long's table stay valid.
    static const std::vector<OptionRow> rows = {
        Flag("headless", &Options::headless),
        Flag("full-presentation", &Options::fullPresentation),
        Flag("demo", &Options::demo),
        Flag("autopilot", &Options::autopilot),
        Name("scene", &Options::scene),
        Decimal("seconds", 0, kMaxSeconds, [](Options& o, double d) { o.seconds = d; }),
        Whole("frames", kMaxFrames, [](Options& o, uint64_t n) { o.frames = static_cast<long>(n); }),
        Decimal("dt", kMinDt, kMaxDt, [](Options& o, double d) { o.dt = d; }),
        Whole("seed", UINT64_MAX, [](Options& o, uint64_t n) { o.seed = n; }),
        Name("data-dir", &Options::dataDir),
        Name("config-dir", &Options::configDir),
        Name("content", &Options::contentDir),
        OneOf("platform", &Options::platform, {"desktop", "android"}),
        {"set", true, ApplySet},
        Name("input", &Options::inputFile),
        Name("trace", &Options::traceFile),
        Flag("summary", &Options::summary),
        Flag("lockstep", &Options::lockstep),
        Name("screenshot", &Options::screenshotFile),
        {"window", true, ApplyWindow},
        Decimal("dpi", 50, 1500, [](Options& o, double d) { o.dpi = d; }),
        OneOf("gl", &Options::gl, {"desktop", "es"}),
        Decimal("date-time", 0, kMaxDateTime, [](Options& o, double d) { o.dateTime = d; }),
        {"ads", true, ApplyAds},
        OneOf("network", &Options::network, {"lan", "carrier", "none"}),
        OneOf("difficulty", &Options::difficulty, {"easy", "normal", "hard"}),
        Whole("soak", kMaxSoakMatches, [](Options& o, uint64_t n) { o.soak = static_cast<int>(n); }),
        Flag("verbose", &Options::verbose),
        Flag("version", &Options::version),
        Flag("help", &Options::help),
    };
    return rows;
}

// getopt_long's code of the row at index i (above every character code).
constexpr int kFirstRowCode = 256;

}  // namespace

// Expects o to hold its defaults, since options that are not given leave their fields alone.
// getopt keeps its position in globals; setting optind to 0 makes the GNU version start afresh, so
// the function can be called again with another argv, but not from two threads at once.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    const std::vector<OptionRow>& rows = Rows();
    std::vector<option> table;
    // With a null flag pointer getopt_long returns the row's code instead of storing it. The row
    // at index 0, headless, gets 256 and scene, at index 4, gets 260.
    for (size_t i = 0; i < rows.size(); ++i)
        table.push_back({rows[i].name, rows[i].takesValue ? required_argument : no_argument, nullptr,
                         kFirstRowCode + static_cast<int>(i)});
    // getopt_long finds the end of the table by this all-zero entry.
    table.push_back({nullptr, 0, nullptr, 0});
    // Names an option for a message: codes from 256 up lead back to a row, lower ones are the
    // character of a short option.
    auto rowName = [&](int code) {
        return code >= kFirstRowCode && code < kFirstRowCode + static_cast<int>(rows.size())
                   ? std::string("--") + rows[static_cast<size_t>(code - kFirstRowCode)].name
                   : std::string("-") + static_cast<char>(code);
    };
    // GNU style: "--name value", "--name=value", unambiguous abbreviations,
    // and -h. A leading '-' keeps the order and returns a stray argument as 1;
    // ':' reports a missing value as ':'; the messages are ours (opterr 0).
    optind = 0;
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv, "-:h", table.data(), nullptr);
        if (code == -1) break;
        if (code == 1) {
            error = std::string("unexpected argument '") + optarg + "' (see --help)";
            return false;
        }
        if (code == ':') {
            error = "option " + rowName(optopt) + " needs a value";
            return false;
        }
        // getopt_long reports three kinds of mistake as '?': a value given to a flag, a name it
        // does not know, and a shortened name that fits several. Only the first leaves a row's
        // code in optopt, which is how the branches below tell them apart.
        if (code == '?') {
            // getopt_long has already stepped past the faulty long option, so it is the element
            // before optind. The leading '-' in the option string keeps argv from being reordered.
            const std::string given = argv[optind - 1];
            if (optopt >= kFirstRowCode) {
                error = "option " + rowName(optopt) + " takes no value";
                return false;
            }
            // A shortened name that fits more than one option.
            std::string fits;
            // Drops an attached value before comparing: "--se=3" becomes "--se", which fits
            // --seconds, --seed and --set.
            const std::string start = given.substr(0, given.find('='));
            // The length test keeps a bare "--", as left over from "--=3", from matching every row
            // through an empty prefix.
            for (const OptionRow& row : rows)
                if (start.size() > 2 && start.rfind("--", 0) == 0 &&
                    std::string(row.name).rfind(start.substr(2), 0) == 0)
                    fits += (fits.empty() ? "" : ", ") + std::string("--") + row.name;
            error = fits.empty() ? "unknown option '" + given + "' (see --help)"
                                 : "option '" + start + "' could be " + fits;
            return false;
        }
        // The short -h has a character code, not a row code, so it must be dealt with before the
        // subtraction below. --help arrives through its own row.
        if (code == 'h') {
            o.help = true;
            continue;
        }
        // The codes below 256 have all been handled above, so the difference is a valid index.
        const OptionRow& row = rows[static_cast<size_t>(code - kFirstRowCode)];
        std::string why;
        // optarg is null for a flag, and a std::string must not be made from a null pointer.
        if (!row.apply(o, optarg ? optarg : "", why)) {
            error = std::string("option --") + row.name + ": " + why;
            return false;
        }
    }
    // getopt_long stops at a "--" argument, and whatever follows it is left over here.
    if (optind < argc) {
        error = std::string("unexpected argument '") + argv[optind] + "' (see --help)";
        return false;
    }
    // o.soak tests whether the option was given, not its number, so even --soak 0 conflicts with
    // --lockstep.
    if (o.lockstep && (!o.headless || !o.inputFile.empty() || o.soak)) {
        error = "option --lockstep: needs --headless and takes its script from stdin (no --input, no --soak)";
        return false;
    }
    // N matches use the offsets 0 to N - 1, so for N = 3 the largest accepted seed is UINT64_MAX -
    // 2. Subtracting from the maximum avoids the wrap that adding to the seed could cause. The
    // test for more than one match matters as well: with N = 0 the offset of -1 would become a
    // huge unsigned number and refuse nearly every seed.
    if (o.soak && *o.soak > 1 && o.seed > UINT64_MAX - static_cast<uint64_t>(*o.soak - 1)) {
        error = "option --seed: " + std::to_string(o.seed) + " + " + std::to_string(*o.soak) +
                " matches of --soak runs past the largest seed";
        return false;
    }
    // The limits on the two options do not bound their quotient: 10000000 seconds at 1/60 is 600
    // million frames and passes, but at 0.001 it is ten thousand million. RunHeadless converts
    // this quotient to a long frame count.
    if (o.seconds && *o.seconds / o.dt > static_cast<double>(kMaxFrames)) {
        error = "option --seconds: " + Text(*o.seconds) + " s at --dt " + Text(o.dt) + " is more than " +
                std::to_string(kMaxFrames) + " frames";
        return false;
    }
    // RunMain starts a soak without looking at --headless, so --soak has to be tested separately
    // here.
    if (!o.screenshotFile.empty() && (o.headless || o.soak)) {
        error = "option --screenshot: a headless run draws nothing to save (leave out --headless)";
        return false;
    }
    return true;
}

}  // namespace toop
