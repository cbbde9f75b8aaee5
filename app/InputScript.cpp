/*
 * Turns a timed text script into a list of events ordered by time. LoadInputScript reads a bounded
 * amount from a path and hands it to ParseInputScript, which strips comments, skips blank lines
 * and checks the encoding before ParseLine fills one ScriptEvent from a line. ParseLine takes the
 * time, the event word and then that word's arguments from a single string stream. The first bad
 * line ends the parse, and its reason travels back as text.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/DecimalText.h"
#include "engine/text/Utf8.h"

namespace toop {

namespace {

// How far one clock line may move the date-time (about 317 years).
constexpr double kMaxClockMove = 1e10;

// A number of a script line: a finite plain decimal with an optional sign
// (no exponent, inf, nan or hexadecimal), within a float's range.
bool ReadNumber(std::istringstream& in, double& out) {
    std::string tok;
    if (!(in >> tok) || !engine::ParseDecimal(tok, out)) return false;
    // Positions and velocities are floats: a double past their range would become inf.
    return std::fabs(out) <= std::numeric_limits<float>::max();
}

// A value as a gamepad may report it: a number as above, or the words nan,
// inf and -inf, so that scripts can play a device that sends them.
bool ReadDeviceValue(std::istringstream& in, float& out) {
    std::streampos mark = in.tellg();
    std::string tok;
    if (!(in >> tok)) return false;
    if (tok == "nan" || tok == "inf" || tok == "-inf") {
        out = tok == "nan" ? std::numeric_limits<float>::quiet_NaN()
                           : (tok[0] == '-' ? -1.0f : 1.0f) * std::numeric_limits<float>::infinity();
        return true;
    }
    // Reading the last token of a line sets the end-of-stream flag, which is cleared before going
    // back so that ReadNumber can take the same token again, this time as a number.
    in.clear();
    in.seekg(mark);
    double d;
    if (!ReadNumber(in, d)) return false;
    out = static_cast<float>(d);
    return true;
}

// The time that starts a line: digits with at most one point, "2", "0.5" or ".25".
bool ReadTime(std::istringstream& in, double& out) {
    std::string tok;
    // A sign is refused here, so "-1" fails and no event can lie before time 0.
    return in >> tok && engine::ParseDecimal(tok, out, engine::DecimalSign::Refused);
}

// Each known event word sets the kind first, then reads its arguments in order, writing a reason
// into why and returning false at the first that does not fit. An event is therefore half filled
// after a failure and must be dropped. Fields the kind does not use keep their defaults.
bool ParseLine(const std::string& raw, ScriptEvent& ev, std::string& why) {
    std::istringstream in(raw);
    if (!ReadTime(in, ev.time)) {
        why = "expected a time first: seconds of 0 or more, as digits with an optional point";
        return false;
    }
    std::string verb;
    if (!(in >> verb)) {
        why = "missing event after the time";
        return false;
    }
    auto numbers = [&](int n, double* out) {
        for (int i = 0; i < n; ++i)
            if (!ReadNumber(in, out[i])) return false;
        return true;
    };
    double v[6];
    if (verb == "key") {
        std::string name;
        ev.kind = ScriptEvent::Kind::Key;
        if (!(in >> ev.action) || (ev.action != "down" && ev.action != "up")) {
            why = "key needs down or up";
            return false;
        }
        if (!(in >> name)) {
            why = "key needs a key name";
            return false;
        }
        ev.key = engine::KeyFromName(name);
        if (ev.key == engine::KeyCode::None) {
            why = "unknown key '" + name + "'";
            return false;
        }
        ev.down = ev.action == "down";
    } else if (verb == "mouse" || verb == "touch") {
        ev.kind = verb == "mouse" ? ScriptEvent::Kind::Mouse : ScriptEvent::Kind::Touch;
        if (!(in >> ev.action) || (ev.action != "down" && ev.action != "up" && ev.action != "move")) {
            why = verb + " needs down, up or move";
            return false;
        }
        if (ev.kind == ScriptEvent::Kind::Touch) {
            double id;
            // The range is tested before the cast to int, and the comparison with floor turns away
            // fractions: 3 passes, 2.5 does not.
            if (!ReadNumber(in, id) || id < 0 || id > 1000 || id != std::floor(id)) {
                why = "touch needs a finger id (0 to 1000)";
                return false;
            }
            ev.touchId = static_cast<int>(id);
        }
        if (!numbers(2, v)) {
            why = verb + " needs x and y";
            return false;
        }
        ev.point = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        // A move leaves down false just as up does, so action is what tells the two apart.
        ev.down = ev.action == "down";
    } else if (verb == "click" || verb == "screenshot" || verb == "show") {
        ev.kind = verb == "click"  ? ScriptEvent::Kind::Click
                  : verb == "show" ? ScriptEvent::Kind::Show
                                   : ScriptEvent::Kind::Screenshot;
        if (!(in >> ev.text)) {
            why = verb + " needs a name";
            return false;
        }
    } else if (verb == "ball") {
        ev.kind = ScriptEvent::Kind::Ball;
        if (!numbers(3, v)) {
            why = "ball needs x y z";
            return false;
        }
        ev.position = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
        std::string rest;
        // The velocity is optional, so one token is read ahead to see whether the line goes on. If
        // it does, the stream returns to the mark and three numbers are required: "ball 0 1 0" is
        // complete, "ball 0 1 0 5" fails.
        std::streampos mark = in.tellg();
        if (in >> rest) {
            in.clear();
            in.seekg(mark);
            if (!numbers(3, v + 3)) {
                why = "ball velocity needs vx vy vz";
                return false;
            }
            ev.velocity = {static_cast<float>(v[3]), static_cast<float>(v[4]), static_cast<float>(v[5])};
        }
    } else if (verb == "clock") {
        ev.kind = ScriptEvent::Kind::Clock;
        std::string tok;
        // The sign is mandatory and is taken off before the number is parsed with signs refused,
        // so "+-5" fails. "-90" is read as 90 and then negated, giving -90 seconds.
        if (!(in >> tok) || (tok[0] != '+' && tok[0] != '-')) {
            why = "clock needs +SECONDS or -SECONDS";
            return false;
        }
        double d;
        if (!engine::ParseDecimal(tok.substr(1), d, engine::DecimalSign::Refused) || d > kMaxClockMove) {
            why = "clock needs a number of seconds from 0 to 10000000000 after + or -";
            return false;
        }
        ev.seconds = tok[0] == '-' ? -d : d;
    } else if (verb == "record") {
        ev.kind = ScriptEvent::Kind::Record;
        std::string what;
        if (!(in >> what)) {
            why = "record needs a frame count and a file prefix, or stop";
            return false;
        }
        // For stop, everyFrames keeps its default of 0, which is how the event says that recording
        // ends.
        if (what != "stop") {
            double n;
            if (!engine::ParseDecimal(what, n, engine::DecimalSign::Refused) || n < 1 || n > 100000 ||
                n != std::floor(n)) {
                why = "record needs a whole number of frames from 1";
                return false;
            }
            ev.everyFrames = static_cast<int>(n);
            if (!(in >> ev.text)) {
                why = "record needs a file prefix";
                return false;
            }
        }
    } else if (verb == "pad") {
        ev.kind = ScriptEvent::Kind::Pad;
        double n;
        // The range tests come first because converting a double outside int's range is undefined;
        // the last test then rejects fractions such as 1.5.
        if (!ReadNumber(in, n) || n < 1 || n > engine::Input::kMaxGamepads || n != static_cast<int>(n)) {
            why = "pad needs a pad number from 1 to " + std::to_string(engine::Input::kMaxGamepads);
            return false;
        }
        ev.pad = static_cast<int>(n) - 1;
        if (!(in >> ev.action)) {
            why = "pad needs plug, unplug, down, up or stick";
            return false;
        }
        if (ev.action == "down" || ev.action == "up") {
            std::string name;
            if (!(in >> name) || !engine::GamepadButtonFromName(name, ev.padButton)) {
                why = "unknown gamepad button '" + name + "'";
                return false;
            }
            ev.down = ev.action == "down";
        } else if (ev.action == "stick") {
            if (!ReadDeviceValue(in, ev.point.x) || !ReadDeviceValue(in, ev.point.y)) {
                why = "pad stick needs x and y (numbers, nan, inf or -inf)";
                return false;
            }
        } else if (ev.action != "plug" && ev.action != "unplug") {
            why = "pad needs plug, unplug, down, up or stick";
            return false;
        }
    } else if (verb == "window") {
        ev.kind = ScriptEvent::Kind::Window;
        if (!(in >> ev.text) || (ev.text != "focus-lost" && ev.text != "minimized" &&
                                 ev.text != "background" && ev.text != "size")) {
            why = "window needs focus-lost, minimized, background or size WxH";
            return false;
        }
        if (ev.text == "size") {  // the phone turned, the window resized: as --window takes it
            std::string size;
            double width = 0, height = 0;
            // When no size follows or it has no x, npos ends the condition below before either
            // substr is reached. "1280x720" splits at index 4 into 1280 and 720.
            const size_t x = (in >> size) ? size.find('x') : std::string::npos;
            auto whole = [](const std::string& t, double lo, double hi, double& out) {
                return t.find('.') == std::string::npos &&
                       engine::ParseDecimal(t, out, engine::DecimalSign::Refused) && out >= lo && out <= hi;
            };
            if (x == std::string::npos || !whole(size.substr(0, x), 320, 7680, width) ||
                !whole(size.substr(x + 1), 240, 4320, height)) {
                why = "window size needs WIDTHxHEIGHT from 320x240 to 7680x4320";
                return false;
            }
            ev.point = {static_cast<float>(width), static_cast<float>(height)};
        }
    } else if (verb == "state") {
        ev.kind = ScriptEvent::Kind::State;
        if (!(in >> ev.text) || ev.text != "Play") {
            why = "state takes only Play";
            return false;
        }
    } else {
        why = "unknown event '" + verb + "'";
        return false;
    }
    std::string extra;
    // The event has taken its arguments by now, so a leftover token is a mistake; without this
    // test, "state Play 3" would pass unnoticed.
    if (in >> extra) {
        why = "unexpected '" + extra + "' at the end";
        return false;
    }
    return true;
}

}  // namespace

// New events are added behind whatever out already holds, and the final sort covers the whole
// list. On failure, events from earlier lines stay in out without that sort, so a caller should
// not play them after false.
bool ParseInputScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                      std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before the encoding check, so its bytes may be anything. A '#' also
        // ends the line inside a name, so file names and button paths cannot contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (size_t bad = engine::FirstInvalidUtf8(line); bad != std::string::npos) {
            char byte[8];
            // The cast keeps a byte such as 0xff from being sign-extended to a full int where char
            // is signed. The column reported below counts bytes from 1, not characters.
            std::snprintf(byte, sizeof byte, "0x%02x", static_cast<unsigned char>(line[bad]));
            error = fileName + ":" + std::to_string(number) + ": not UTF-8 text (byte " + byte +
                    " at column " + std::to_string(bad + 1) + ")";
            return false;
        }
        ScriptEvent ev;
        ev.line = number;
        std::string why;
        if (!ParseLine(line, ev, why)) {
            error = fileName + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(ev);
    }
    // Events keep their order within the same time.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
    // A script is a small text file. A pipe is fine (--input <(...)); a
    // directory is not a script, and no device is read past the limit.
    constexpr size_t kMaxScriptBytes = 16u << 20;
    std::error_code ec;
    // Opening a directory as a stream can succeed on some systems, so it is ruled out first. A
    // missing path gives false here and is reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a directory, not an input script";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot be read";
        return false;
    }
    // One byte more than the limit is asked for, so a file that is too long shows itself by
    // filling it: 16777216 bytes pass, 16777217 do not.
    std::string text(kMaxScriptBytes + 1, '\0');
    f.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags in the normal case, so bad alone
    // is what tells a real read error.
    if (f.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    text.resize(static_cast<size_t>(f.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = path + ": longer than an input script may be (16 MB)";
        return false;
    }
    return ParseInputScript(text, path, out, error);
}

}  // namespace toop
