/*
 * Stores the key bindings and dead zone as lines of text and reads them back. LoadControls starts
 * from the defaults, writes them out if the file is missing, and otherwise applies the entries it
 * can use, logging each problem instead of failing. Repeated entries and clashing keys are settled
 * only after the whole file is read, because both depend on more than one line. SaveControls
 * writes to the path that LoadControls leaves in m_FilePath.
 */
#include "data/ControlsFile.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace ScriptableObjects {

namespace {

constexpr const char* kFileName = "controls.txt";
constexpr const char* kDeadZoneName = "PadDeadZone";

// Stripping \r lets files with Windows line ends read the same, as getline removes only the \n.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// UTF-8 without NUL or other control bytes besides tab and line ends.
bool IsText(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow: 0xC3 gives 1, 0xE2 gives 2. A
        // stray continuation byte such as 0x80 matches no pattern and gives -1.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) return false;
        for (int k = 1; k <= extra; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Stream formatting drops trailing zeros, so 0.2 is written as 0.2 where std::to_string would give
// 0.200000.
std::string FormatDeadZone(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// The match is exact, including case; -1 means no action has that name.
int ActionFromName(const std::string& name) {
    for (int i = 0; i < kControlActionCount; ++i)
        if (name == ControlBindings::ActionName(i)) return i;
    return -1;
}

}  // namespace

// Tries XDG_CONFIG_HOME, then the home directory, then the current directory. Each result ends in
// a slash.
std::string DefaultConfigDirectory() {
    // Relative values of XDG_CONFIG_HOME are invalid and ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "toop").string() + "/";
    // With HOME unset or empty, the user's entry in the password database supplies the directory.
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && *home) return (fs::path(home) / ".config" / "toop").string() + "/";
    return (fs::current_path() / "toop-config").string() + "/";
}

// The heading lines begin with '#', which LoadControls strips as comments, so the text can be read
// back as it stands.
std::string ControlsText(const ControlBindings& b) {
    std::string out =
        "# Toop controls: one \"Name = Value\" line an entry. Keys are named by their place on a US\n"
        "# keyboard (Z, LeftArrow, Keypad4, Alpha1, ...); PadDeadZone is 0 to 0.9.\n";
    for (int i = 0; i < kControlActionCount; ++i)
        out += std::string(ControlBindings::ActionName(i)) + " = " + engine::KeyName(b.m_Keys[i]) + "\n";
    out += std::string(kDeadZoneName) + " = " + FormatDeadZone(b.m_PadDeadZone) + "\n";
    return out;
}

// Writes a temporary file and renames it over the real one, so a failed write leaves the previous
// controls in place. On false, why holds the reason.
bool SaveControls(const ControlBindings& b, std::string& why) {
    if (b.m_FilePath.empty()) {
        why = "no controls file";
        return false;
    }
    fs::path path(b.m_FilePath);
    std::error_code ec;
    // An error here is not reported by itself; it shows when the temporary file cannot be opened.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The temporary file sits beside the target because a rename cannot cross file systems.
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << ControlsText(b);
        // Pushes out the buffered bytes so that a write error, such as a full disk, shows in the
        // stream state before the check. The enclosing block then closes the file ahead of the
        // rename.
        f.flush();
        if (!f) {
            why = "cannot write " + tmp.string();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        // The message is built first, as the remove below overwrites ec.
        why = "cannot replace " + path.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

void LoadControls(const std::string& dir, ControlBindings& out, engine::Log& log) {
    const ControlBindings defaults;
    out.m_Keys = defaults.m_Keys;
    out.m_PadDeadZone = defaults.m_PadDeadZone;
    // Set before anything can fail, so a later SaveControls has its target even when reading goes
    // wrong.
    out.m_FilePath = (fs::path(dir) / kFileName).string();
    const std::string& path = out.m_FilePath;
    const std::string where = "controls: " + path;

    std::error_code ec;
    // Only a file known to be missing is created. If the lookup itself fails, ec is set and the
    // read below reports the trouble.
    if (!fs::exists(path, ec) && !ec) {
        std::string why;
        if (!SaveControls(out, why)) log.Write(where + ": cannot write the defaults: " + why);
        return;
    }
    std::ifstream f(path, std::ios::binary);
    std::stringstream buffer;
    // Opening a directory can succeed on Linux, hence the explicit test. An empty file sets the
    // fail bit on buffer, not on f, so it counts as readable and leaves the defaults.
    if (f && !fs::is_directory(path, ec)) buffer << f.rdbuf();
    if (!f || fs::is_directory(path, ec) || f.bad()) {
        log.Write(where + ": cannot be read; every control keeps its default");
        return;
    }
    std::string text = buffer.str();
    if (!IsText(text)) {
        log.Write(where + ": is not text; every control keeps its default");
        return;
    }

    // First pass: what each line says, and which entries came from the file.
    std::vector<int> firstLine(kControlActionCount + 1, 0);
    // The extra slot, kControlActionCount, stands for the dead zone. In firstLine, 0 means not
    // seen yet, which works because lines count from 1.
    std::vector<bool> twice(kControlActionCount + 1, false);
    std::vector<bool> fromFile(kControlActionCount, false);
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        line = Trim(line.substr(0, line.find('#')));  // no key name holds a '#'
        if (line.empty()) continue;
        std::string at = where + " line " + std::to_string(n) + ": ";
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            log.Write(at + "'" + line + "' is not \"Name = Value\"; ignored");
            continue;
        }
        std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        int action = name == kDeadZoneName ? kControlActionCount : ActionFromName(name);
        if (action < 0) {
            log.Write(at + "unknown entry '" + name + "'; ignored");
            continue;
        }
        // Only the second mention is logged, though further ones are skipped too. The value from
        // the first may already be applied; it is undone after the loop.
        if (firstLine[action]) {
            if (!twice[action])
                log.Write(at + name + " is given twice (first on line " + std::to_string(firstLine[action]) +
                          "); it keeps its default");
            twice[action] = true;
            continue;
        }
        // Noted before the value is checked, so an entry with a bad value still counts as given.
        firstLine[action] = n;
        if (action == kControlActionCount) {
            char* end = nullptr;
            float v = std::strtof(value.c_str(), &end);
            // The empty test is needed because strtof on "" also stops at the terminator; *end
            // rejects trailing text as in "0.2x"; isfinite catches NaN, which passes both range
            // comparisons.
            if (value.empty() || *end || !std::isfinite(v) || v < 0 || v > ControlBindings::kMaxDeadZone) {
                log.Write(at + name + ": '" + value + "' is not a number from 0 to " +
                          FormatDeadZone(ControlBindings::kMaxDeadZone) + "; it keeps " +
                          FormatDeadZone(defaults.m_PadDeadZone));
                continue;
            }
            out.m_PadDeadZone = v;
            continue;
        }
        engine::KeyCode k = engine::KeyFromName(value);
        const char* keeps = engine::KeyName(defaults.m_Keys[action]);
        if (k == engine::KeyCode::None) {
            log.Write(at + name + ": unknown key '" + value + "'; it keeps " + keeps);
        } else if (ControlBindings::Reserved(k)) {
            log.Write(at + name + ": " + value + " is kept for the game; it keeps " + keeps);
        } else {
            out.m_Keys[action] = k;
            fromFile[action] = true;
        }
    }
    // Repeats are reset before the clash search, since a restored default may itself collide with
    // a key the file gave to another action.
    for (int a = 0; a < kControlActionCount; ++a)
        if (twice[a]) {
            out.m_Keys[a] = defaults.m_Keys[a];
            fromFile[a] = false;
        }
    if (twice[kControlActionCount]) out.m_PadDeadZone = defaults.m_PadDeadZone;

    // A key named by two entries: those the file set go back to their
    // defaults, until no key does two things (the defaults are all different).
    for (bool changed = true; changed;) {
        // Two actions sharing a key cannot both be on their defaults, so each group holds an entry
        // from the file. Every round clears at least one fromFile flag, which ends the loop.
        // Reverting can cause a new clash: with Pass = X and Cross = Z in the file, Pass clashes
        // with Shoot and returns to Z, then clashes with Cross, which returns to S in the next
        // round.
        changed = false;
        for (int a = 0; a < kControlActionCount && !changed; ++a) {
            std::string names;
            std::vector<int> group;
            for (int b = 0; b < kControlActionCount; ++b)
                if (out.m_Keys[b] == out.m_Keys[a]) group.push_back(b);
            if (group.size() < 2) continue;
            // Names are joined as "Pass and Shoot" or "Pass, Shoot and Cross".
            std::string line = where + ": " + engine::KeyName(out.m_Keys[a]) + " is named by";
            for (size_t i = 0; i < group.size(); ++i)
                line += (i ? (i + 1 == group.size() ? " and " : ", ") : " ") +
                        std::string(ControlBindings::ActionName(group[i]));
            std::string reverted;
            for (int b : group)
                if (fromFile[b]) {
                    out.m_Keys[b] = defaults.m_Keys[b];
                    fromFile[b] = false;
                    reverted += std::string(reverted.empty() ? "" : ", ") + ControlBindings::ActionName(b) +
                                " keeps " + engine::KeyName(out.m_Keys[b]);
                }
            log.Write(line + "; " + reverted);
            changed = true;
        }
    }
}

}  // namespace ScriptableObjects
