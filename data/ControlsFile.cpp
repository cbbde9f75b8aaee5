#include "data/ControlsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/DecimalText.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;

namespace ScriptableObjects {

namespace {

constexpr const char* kFileName = "controls.txt";
constexpr const char* kDeadZoneName = "PadDeadZone";
// A controls file is a few lines: anything bigger is not one, and is not read.
constexpr size_t kMaxFileBytes = 64 * 1024;
// Problems logged for one load; the rest are counted in one more line.
constexpr int kMaxProblemLines = 5;
// Bytes of the file's own text quoted in a message.
constexpr size_t kMaxQuotedBytes = 40;

// Stripping \r lets files with Windows line ends read the same, as getline removes only the \n.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Well-formed UTF-8 without NUL or other control bytes besides tab and line ends.
bool IsText(const std::string& s) {
    if (engine::FirstInvalidUtf8(s) != std::string::npos) return false;
    return std::none_of(s.begin(), s.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
}

// Text of the file quoted in a message: cut short on a character boundary.
std::string Quoted(const std::string& s) {
    if (s.size() <= kMaxQuotedBytes) return "'" + s + "'";
    size_t end = 0;
    while (end < s.size()) {
        const size_t next = end + engine::DecodeUtf8At(s, end).length;
        if (next > kMaxQuotedBytes) break;
        end = next;
    }
    return "'" + s.substr(0, end) + "...' (" + std::to_string(s.size()) + " bytes)";
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The shortest digits that read back as the same float, never with an
// exponent (which the file does not take): 1e-07 is written 0.0000001.
std::string FormatDeadZone(float v) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// Entry and key names are read in any case: "pass = q" is "Pass = Q".
int ActionFromName(const std::string& name) {
    for (int i = 0; i < kControlActionCount; ++i)
        if (SameIgnoringCase(name, ControlBindings::ActionName(i))) return i;
    return SameIgnoringCase(name, kDeadZoneName) ? kControlActionCount : -1;
}

engine::KeyCode KeyFromAnyCase(const std::string& name) {
    for (int i = 1; i < static_cast<int>(engine::KeyCode::Count); ++i)
        if (SameIgnoringCase(name, engine::KeyName(static_cast<engine::KeyCode>(i))))
            return static_cast<engine::KeyCode>(i);
    return engine::KeyCode::None;
}

enum class FileRead { Read, Missing, Refused };

// Reads the whole file, if it is a regular file of at most kMaxFileBytes.
// Opened without blocking, so that a FIFO or a device in its place cannot
// stall the start; what it is, is asked of the file opened, not of the name.
FileRead ReadControlsFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat link;
        if (err == ENOENT && ::lstat(path.c_str(), &link) != 0 && errno == ENOENT) return FileRead::Missing;
        why = err == ENOENT ? "a link to nothing" : std::strerror(err);
        return FileRead::Refused;
    }
    struct stat st;
    FileRead result = FileRead::Refused;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "a directory";
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file (a device, a pipe or a socket)";
    } else if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        why = std::to_string(st.st_size) + " bytes, more than a controls file may hold (" +
              std::to_string(kMaxFileBytes) + ")";
    } else {
        // No more than the limit, even if the file grows meanwhile.
        text.assign(kMaxFileBytes + 1, '\0');
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) why = std::strerror(errno);
                break;
            }
            got += static_cast<size_t>(n);
        }
        text.resize(got);
        if (!why.empty())
            text.clear();
        else if (got > kMaxFileBytes)
            why = "grew past the size a controls file may hold";
        else
            result = FileRead::Read;
    }
    ::close(fd);
    return result;
}

// The log lines of one load: the first few problems, then how many more.
class Problems {
public:
    Problems(engine::Log& log, std::string where) : log_(log), where_(std::move(where)) {}
    ~Problems() {
        if (count_ > kMaxProblemLines)
            log_.Write(where_ + ": " + std::to_string(count_ - kMaxProblemLines) +
                       " more problems not shown");
    }
    void Say(const std::string& line) {
        if (++count_ <= kMaxProblemLines) log_.Write(where_ + line);
    }

private:
    engine::Log& log_;
    std::string where_;
    int count_ = 0;
};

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

std::string ControlsSummary(const ControlBindings& b) {
    std::string out;
    for (int i = 0; i < kControlActionCount; ++i)
        out += std::string(ControlBindings::ActionName(i)) + " = " + engine::KeyName(b.m_Keys[i]) + ", ";
    return out + kDeadZoneName + " = " + FormatDeadZone(b.m_PadDeadZone);
}

void LoadControls(const std::string& dir, ControlBindings& out, engine::Log& log) {
    const ControlBindings defaults;
    out.m_Keys = defaults.m_Keys;
    out.m_PadDeadZone = defaults.m_PadDeadZone;
    out.m_FilePath = (fs::path(dir) / kFileName).string();
    const std::string& path = out.m_FilePath;
    const std::string where = "controls: " + path;

    std::string text, why;
    switch (ReadControlsFile(path, text, why)) {
        case FileRead::Missing:
            if (!SaveControls(out, why)) log.Write(where + ": cannot write the defaults: " + why);
            return;
        case FileRead::Refused:
            log.Write(where + ": cannot be read (" + why + "); every control keeps its default");
            return;
        case FileRead::Read:
            break;
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark some editors write
    if (!IsText(text)) {
        log.Write(where + ": is not text; every control keeps its default");
        return;
    }
    Problems problems(log, where);

    // First pass: what each line says, and which entries came from the file.
    std::vector<int> firstLine(kControlActionCount + 1, 0);
    std::vector<bool> twice(kControlActionCount + 1, false);
    std::vector<bool> fromFile(kControlActionCount, false);
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        line = Trim(line.substr(0, line.find('#')));  // no key name holds a '#'
        if (line.empty()) continue;
        std::string at = " line " + std::to_string(n) + ": ";
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            problems.Say(at + Quoted(line) + " is not \"Name = Value\"; ignored");
            continue;
        }
        std::string name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        int action = ActionFromName(name);
        if (action < 0) {
            problems.Say(at + "unknown entry " + Quoted(name) + "; ignored");
            continue;
        }
        name = action == kControlActionCount ? kDeadZoneName : ControlBindings::ActionName(action);
        if (firstLine[action]) {
            if (!twice[action])
                problems.Say(at + name + " is given twice (first on line " +
                             std::to_string(firstLine[action]) + "); it keeps its default");
            twice[action] = true;
            continue;
        }
        firstLine[action] = n;
        if (action == kControlActionCount) {
            // Plain decimal digits only: no sign, exponent, inf, nan or hexadecimal.
            double d = 0;
            const bool number = engine::ParseDecimal(value, d, engine::DecimalSign::Refused);
            const float v = static_cast<float>(d);
            if (!number || v > ControlBindings::kMaxDeadZone) {
                problems.Say(at + name + ": " + Quoted(value) + " is not a number from 0 to " +
                             FormatDeadZone(ControlBindings::kMaxDeadZone) + "; it keeps " +
                             FormatDeadZone(defaults.m_PadDeadZone));
                continue;
            }
            out.m_PadDeadZone = v;
            continue;
        }
        engine::KeyCode k = KeyFromAnyCase(value);
        const char* keeps = engine::KeyName(defaults.m_Keys[action]);
        if (k == engine::KeyCode::None) {
            problems.Say(at + name + ": unknown key " + Quoted(value) + "; it keeps " + keeps);
        } else if (ControlBindings::Reserved(k)) {
            problems.Say(at + name + ": " + engine::KeyName(k) + " is kept for the game; it keeps " + keeps);
        } else {
            out.m_Keys[action] = k;
            fromFile[action] = true;
        }
    }
    for (int a = 0; a < kControlActionCount; ++a)
        if (twice[a]) {
            out.m_Keys[a] = defaults.m_Keys[a];
            fromFile[a] = false;
        }
    if (twice[kControlActionCount]) out.m_PadDeadZone = defaults.m_PadDeadZone;

    // A key named by two entries: those the file set go back to their
    // defaults, until no key does two things (the defaults are all different).
    for (bool changed = true; changed;) {
        changed = false;
        for (int a = 0; a < kControlActionCount && !changed; ++a) {
            std::vector<int> group;
            for (int b = 0; b < kControlActionCount; ++b)
                if (out.m_Keys[b] == out.m_Keys[a]) group.push_back(b);
            if (group.size() < 2) continue;
            std::string said = std::string(": ") + engine::KeyName(out.m_Keys[a]) + " is named by";
            for (size_t i = 0; i < group.size(); ++i)
                said += (i ? (i + 1 == group.size() ? " and " : ", ") : " ") +
                        std::string(ControlBindings::ActionName(group[i]));
            std::string reverted;
            for (int b : group)
                if (fromFile[b]) {
                    out.m_Keys[b] = defaults.m_Keys[b];
                    fromFile[b] = false;
                    reverted += std::string(reverted.empty() ? "" : ", ") + ControlBindings::ActionName(b) +
                                " keeps " + engine::KeyName(out.m_Keys[b]);
                }
            problems.Say(said + "; " + reverted);
            changed = true;
        }
    }
}

}  // namespace ScriptableObjects
