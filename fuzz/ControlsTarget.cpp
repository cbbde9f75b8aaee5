// The controls file: a file of every entry, mutated as text, now and then
// grown past its limit, and now and then something that is not a file at all
// (a FIFO, a device, a directory, a link to nothing). Every load returns at
// once with bindings the game can play on (no key doing two things, none kept
// for the game, a dead zone from 0 to 0.9), says at most six short lines of
// UTF-8, leaves the user's file as it was, and what it would save reads back
// the same without a word.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/ControlsFile.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;
using ScriptableObjects::ControlBindings;

namespace toop::fuzz {

namespace {

const char* const kSeed =
    "# Toop controls\n"
    "MoveUp = UpArrow\n"
    "MoveDown = DownArrow\n"
    "MoveLeft = LeftArrow\n"
    "MoveRight = RightArrow\n"
    "Pass = Q   # a comment\n"
    "Shoot = X\n"
    "Sprint = C\n"
    "Cross = S\n"
    "PadDeadZone = 0.25\n";

// Problems of one load said in full, plus the line that counts the rest.
constexpr size_t kMaxLines = 6;
constexpr size_t kMaxLineBytes = 400;  // besides the file's path

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// What makes the bindings unplayable, or "".
std::string Unplayable(const ControlBindings& b) {
    for (int a = 0; a < ScriptableObjects::kControlActionCount; ++a) {
        if (b.m_Keys[a] == engine::KeyCode::None) return "an action without a key";
        if (ControlBindings::Reserved(b.m_Keys[a])) return "a key kept for the game is bound";
        for (int c = a + 1; c < ScriptableObjects::kControlActionCount; ++c)
            if (b.m_Keys[a] == b.m_Keys[c]) return "a key does two things";
    }
    if (!(b.m_PadDeadZone >= 0 && b.m_PadDeadZone <= ControlBindings::kMaxDeadZone))
        return "dead zone " + std::to_string(b.m_PadDeadZone);
    return "";
}

class ControlsTarget : public FuzzTarget {
public:
    void Setup(const std::string& workDir) override {
        dir_ = fs::path(workDir) / "config";
        again_ = fs::path(workDir) / "again";
        dictionary_ = CommonTokens();
        for (const char* t :
             {"MoveUp",  "movedown", "MOVELEFT",    "MoveRight",   "Pass",        "shoot",
              "Sprint",  "Cross",    "PadDeadZone", "paddeadzone", " = ",         "=",
              "Escape",  "Return",   "F11",         "None",        "Z",           "z",
              "Keypad4", "alpha9",   "LeftShift",   "PageDown",    "0.9",         "0.90000001",
              "0x1p-2",  "2.5e-1",   "+0.5",        "1e-1",        "\xef\xbb\xbf"})
            dictionary_.push_back(t);
    }

    Outcome RunOne(Mutator& m) override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_);
        const fs::path file = dir_ / "controls.txt";
        const bool special = m.OneIn(40);
        if (special) {
            MakeSpecial(m.Below(6), file);
        } else {
            input_ = m.MutateBytes(m.OneIn(8) ? std::string("\xef\xbb\xbf") + kSeed : kSeed, dictionary_, 8);
            // Now and then many lines, or more than a controls file may hold.
            if (m.OneIn(20)) {
                const std::string piece = input_;
                const size_t times = 1 + m.Below(piece.empty() ? 1 : 70000 / (piece.size() + 1));
                for (size_t i = 1; i < times; ++i) input_ += piece;
            }
            std::ofstream(file, std::ios::binary) << input_;
        }
        const bool wasRegular = fs::is_regular_file(fs::symlink_status(file, ec));
        const fs::file_type typeBefore = fs::symlink_status(file, ec).type();

        engine::Log log;
        log.echo = false;
        ControlBindings b;
        ScriptableObjects::LoadControls(dir_.string(), b, log);
        const std::vector<std::string>& lines = log.All();

        if (std::string why = Unplayable(b); !why.empty()) return {Outcome::Kind::Finding, why};
        if (lines.size() > kMaxLines)
            return {Outcome::Kind::Finding, std::to_string(lines.size()) + " log lines for one load"};
        for (const std::string& l : lines) {
            if (engine::FirstInvalidUtf8(l) != std::string::npos)
                return {Outcome::Kind::Finding, "a log line that is not UTF-8"};
            if (l.size() > file.string().size() + kMaxLineBytes)
                return {Outcome::Kind::Finding, "a log line of " + std::to_string(l.size()) + " bytes"};
        }
        if (fs::symlink_status(file, ec).type() != typeBefore)
            return {Outcome::Kind::Finding, "the user's controls file was replaced"};
        if (wasRegular && !special && ReadFile(file) != input_)
            return {Outcome::Kind::Finding, "the user's controls file was changed"};

        // What the game would write of these bindings, it reads back as they are.
        fs::remove_all(again_, ec);
        ControlBindings saved = b;
        saved.m_FilePath = (again_ / "controls.txt").string();
        std::string why;
        if (!ScriptableObjects::SaveControls(saved, why))
            return {Outcome::Kind::Finding, "not saved: " + why};
        engine::Log againLog;
        againLog.echo = false;
        ControlBindings read;
        ScriptableObjects::LoadControls(again_.string(), read, againLog);
        if (!againLog.All().empty())
            return {Outcome::Kind::Finding, "the saved file reads back with: " + againLog.All().front()};
        if (read.m_Keys != b.m_Keys || read.m_PadDeadZone != b.m_PadDeadZone)
            return {Outcome::Kind::Finding, "the saved file reads back as other bindings"};

        if (lines.empty()) return {};
        return {Outcome::Kind::Rejected, lines.front()};
    }

    const std::string& lastInput() const override { return input_; }

private:
    // Things that are not a controls file where it should be.
    void MakeSpecial(size_t kind, const fs::path& file) {
        switch (kind) {
            case 0:
                input_ = "(a FIFO)";
                ::mkfifo(file.c_str(), 0600);
                break;
            case 1:
                input_ = "(a link to /dev/zero)";
                fs::create_symlink("/dev/zero", file);
                break;
            case 2:
                input_ = "(a link to /dev/null)";
                fs::create_symlink("/dev/null", file);
                break;
            case 3:
                input_ = "(a directory)";
                fs::create_directories(file);
                break;
            case 4:
                input_ = "(a link to nothing)";
                fs::create_symlink("nowhere", file);
                break;
            default:
                input_.clear();
                while (input_.size() <= 65536) input_ += "Pass = Q\n";
                std::ofstream(file, std::ios::binary) << input_;
                break;
        }
    }

    fs::path dir_, again_;
    std::vector<std::string> dictionary_;
    std::string input_;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeControlsTarget() { return std::make_unique<ControlsTarget>(); }

}  // namespace toop::fuzz
