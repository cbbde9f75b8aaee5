#pragma once
// One loader under fuzzing: it makes an input from its seeds with the mutator,
// feeds it to the loader and checks what must hold for any input.
#include <memory>
#include <string>

#include "fuzz/Mutator.h"

namespace toop::fuzz {

struct Outcome {
    enum class Kind { Accepted, Rejected, Finding } kind = Kind::Accepted;
    std::string what;  // the finding, or the loader's error for a rejected input
};

class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;
    // workDir is the target's own scratch folder (on a RAM disk when there is one).
    virtual void Setup(const std::string& workDir) = 0;
    // Makes one input, runs it, and leaves it in lastInput() for a report.
    virtual Outcome RunOne(Mutator& m) = 0;
    virtual const std::string& lastInput() const = 0;
};

std::unique_ptr<FuzzTarget> MakeContentTarget();
std::unique_ptr<FuzzTarget> MakeScriptTarget();
std::unique_ptr<FuzzTarget> MakeStoreTarget();
std::unique_ptr<FuzzTarget> MakeControlsTarget();

// Runs a headless session on the given content, script and data folder for a
// few frames; "" when it started and ran, the start error otherwise. A crash
// is a crash.
std::string RunSession(const std::string& contentDir, const std::string& scriptFile,
                       const std::string& dataDir, const std::string& scene, int frames);

}  // namespace toop::fuzz
