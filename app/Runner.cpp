#include "app/Runner.h"

#include <cmath>
#include <cstdio>

#include "app/Options.h"
#include "app/Session.h"
#include "app/Soak.h"
#include "app/StartClock.h"
#include "app/WindowedRunner.h"

namespace toop {

namespace {

// Run length when no --seconds or --frames is given: until the match is over,
// or, for a run that is stuck, three times the match's length and ten minutes.
double UnboundedRunSeconds(const Session& s) { return 3.0 * s.assets().gameplay.MatchMaxTime * 60.0 + 600.0; }

// Lockstep: this frame's script lines from stdin, up to the line "#end" (a
// comment to the script parser, so that what was sent is an input script).
// False with an empty error at the end of stdin.
bool ReadFrameScript(Session& session, std::string& error) {
    error.clear();
    std::string text;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, stdin)) {
        std::string line = buf;
        text += line;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line == "#end") return session.AddFrameScript(text, error);
    }
    return false;
}

int RunHeadless(const Options& o) {
    Session session(o);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "toop: %s\n", error.c_str());
        return 2;
    }
    long frames;
    bool untilOver = false;
    if (o.frames)
        frames = *o.frames;
    else if (o.seconds)
        frames = static_cast<long>(std::ceil(*o.seconds / o.dt - 1e-9));
    else {
        frames = static_cast<long>(UnboundedRunSeconds(session) / o.dt);
        untilOver = true;
    }
    for (long i = 0; i < frames; ++i) {
        if (o.lockstep && !ReadFrameScript(session, error)) {
            if (error.empty()) break;  // the other end has closed: the run is over
            std::fprintf(stderr, "toop: %s\n", error.c_str());
            return 2;
        }
        session.Frame(static_cast<float>(o.dt));
        if (o.lockstep) {
            std::printf("%s\n", session.LastTraceLine().c_str());
            std::fflush(stdout);
        }
        if (i == 0 && o.verbose) ReportFirstFrame("first frame done");
        if (untilOver && session.MatchOver()) break;
        if (session.assets().platform.quitRequested()) break;
        if (session.TraceFailed()) break;
    }
    if (!session.FinishTrace(error)) {
        std::fprintf(stderr, "toop: %s\n", error.c_str());
        return 2;
    }
    if (o.summary || o.demo) std::printf("%s\n", session.SummaryLine().c_str());
    return 0;
}

}  // namespace

int RunMain(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "toop: %s\n", error.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("toop %s\n", TOOP_VERSION);
        return 0;
    }
    if (o.soak) return RunSoak(o);
    if (o.headless) return RunHeadless(o);
    return RunWindowed(o);
}

}  // namespace toop
