// The input script parser: a script using every kind of line, mutated. A
// script either parses into events whose times are finite, at least 0 and in
// order and whose names are UTF-8, or is refused naming one of its lines. Now
// and then a parsed script drives a short headless run.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/InputScript.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace toop::fuzz {

namespace {

// The ball line appears with six numbers and with three, so edits start from both shapes.
const char* const kSeed =
    "# every kind of line\n"
    "0.5 key down Return\n"
    "0.6 key up Return\n"
    "1 mouse move 640 360\n"
    "1.1 mouse down 640 360\n"
    "1.2 mouse up 640 360\n"
    "1.5 touch down 1 100 200\n"
    "1.6 touch move 1 120 210\n"
    "1.7 touch up 1 120 210\n"
    "2 click BtnSkip\n"
    "2.5 state Play\n"
    "3 ball 5 3 0 20 4 0\n"
    "3.5 ball 0 0.25 0\n"
    "4 key down Space\n"
    "4.2 key up Space\n"
    "5 screenshot shot.png\n";

class ScriptTarget : public FuzzTarget {
public:
    void Setup(const std::string& workDir) override {
        dir_ = workDir;
        fs::create_directories(dir_);
        // The escaped bytes are two valid two-byte UTF-8 characters. A byte edit that splits one
        // gives the parser broken text to refuse, and 1e-9 and 1e30 are extreme but still finite
        // as floats.
        dictionary_ = {"key",
                       "down",
                       "up",
                       "move",
                       "mouse",
                       "touch",
                       "click",
                       "ball",
                       "state",
                       "Play",
                       "screenshot",
                       "Return",
                       "Escape",
                       "LeftArrow",
                       "Z",
                       "Alpha9",
                       "KeypadPlus",
                       "BtnResume",
                       "BtnPause",
                       "MatchUI/BtnPause",
                       "\xd8\xaa\xd8\xa7",
                       "1e-9",
                       "1e30"};
    }

    Outcome RunOne(Mutator& m) override {
        // Every input starts again from the seed script, so edits don't pile up from one input to
        // the next.
        input_ = m.MutateBytes(kSeed, dictionary_, 8);
        std::vector<ScriptEvent> events;
        std::string error;
        Outcome out;
        if (!ParseInputScript(input_, "fuzz.txt", events, error)) {
            out = {Outcome::Kind::Rejected, error};
            // Text after the last newline counts as a line even when empty, so the unedited seed,
            // with 16 newlines, allows line numbers 1 to 17.
            const long lines = static_cast<long>(std::count(input_.begin(), input_.end(), '\n')) + 1;
            char* end = nullptr;
            // The rfind at position 0 is a starts-with test, and 9 is the length of "fuzz.txt:".
            // From "fuzz.txt:12: bad" strtol reads 12 and leaves end on the colon. Without the
            // prefix, line stays 0 and end stays null, which the next test catches before it looks
            // at end[0].
            const long line = error.rfind("fuzz.txt:", 0) == 0 ? std::strtol(error.c_str() + 9, &end, 10) : 0;
            if (line < 1 || line > lines || !end || end[0] != ':')
                out = {Outcome::Kind::Finding, "error names no line of the script: " + error};
            return out;
        }
        double last = 0;
        for (const ScriptEvent& ev : events) {
            // Equal times pass; only a step backwards is out of order. The finite test is needed
            // because comparisons with NaN are false and would let it through.
            if (!std::isfinite(ev.time) || ev.time < 0 || ev.time < last)
                return {Outcome::Kind::Finding, "event time " + std::to_string(ev.time) + " (line " +
                                                    std::to_string(ev.line) +
                                                    ") not finite, negative or out of order"};
            last = ev.time;
            if (engine::FirstInvalidUtf8(ev.text) != std::string::npos)
                return {Outcome::Kind::Finding,
                        "line " + std::to_string(ev.line) + " gave a name that is not UTF-8"};
            // The numbers are checked whatever the kind of event, so fields a line doesn't use
            // must hold finite values too.
            for (float v : {ev.position.x, ev.position.y, ev.position.z, ev.velocity.x, ev.velocity.y,
                            ev.velocity.z, ev.point.x, ev.point.y})
                if (!std::isfinite(v))
                    return {Outcome::Kind::Finding,
                            "line " + std::to_string(ev.line) + " gave a number that is not finite"};
        }
        // A session costs far more than a parse, so only the 200th, 400th and so on of the scripts
        // that passed the checks above is played.
        if (++parsed_ % 200 == 0) {
            const std::string file = (fs::path(dir_) / "script.txt").string();
            // The temporary stream closes at the end of this statement, so the whole script is on
            // disk before RunSession opens it.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << input_;
            const std::string start = RunSession("", file, (fs::path(dir_) / "data").string(), "Court1", 400);
            if (!start.empty())
                out = {Outcome::Kind::Finding, "a script that parsed did not start: " + start};
        }
        return out;
    }

    const std::string& lastInput() const override { return input_; }

private:
    std::string dir_;
    std::vector<std::string> dictionary_;
    // A member, because lastInput() hands out a reference to it; the next RunOne overwrites it.
    std::string input_;
    // Counts across the whole run, so whether an input gets a session depends on the inputs before
    // it.
    long parsed_ = 0;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeScriptTarget() { return std::make_unique<ScriptTarget>(); }

}  // namespace toop::fuzz
