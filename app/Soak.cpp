/*
 * Plays a batch of demo matches one after another, each in a fresh Session with its own seed, and
 * checks the world after each frame. A match's findings become one printed JSON line and feed the
 * totals behind the closing line and the exit code.
 */
#include "app/Soak.h"

#include <cstdio>

#include "app/Json.h"
#include "app/MatchInvariants.h"
#include "app/Session.h"
#include "match/GameControl.h"

namespace toop {

int RunSoak(const Options& base) {
    int brokenMatches = 0;
    double playSeconds = 0, outOfReachSeconds = 0;
    // Built once and shared by the sessions, so the bank is not made again for each match.
    auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    for (int i = 0; i < *base.soak; ++i) {
        Options o = base;
        o.headless = true;
        o.autopilot = true;
        o.demo = true;
        // A base seed of 100 gives match 3 the seed 103, which its JSON line reports.
        o.seed = base.seed + static_cast<uint64_t>(i);
        o.traceFile.clear();
        Session session(o, sounds);
        session.world().log.echo = false;
        std::string error;
        if (!session.Start(error)) {
            std::fprintf(stderr, "toop: %s\n", error.c_str());
            return 2;
        }
        MatchInvariants check;
        // A match lasts its clock plus breaks; three times that and it never ends.
        double limitSeconds = 3.0 * session.assets().gameplay.MatchMaxTime * 60.0 + 120.0;
        // With MatchMaxTime 5 the limit is 1020 s, about 51000 frames at a dt of 0.02.
        long maxFrames = static_cast<long>(limitSeconds / o.dt);
        long frame = 0;
        bool over = false;
        for (; frame < maxFrames && !over; ++frame) {
            session.Frame(static_cast<float>(o.dt));
            check.Check(session.world());
            over = session.MatchOver();
        }
        std::vector<std::string> broken = check.broken();
        if (!over) broken.push_back("the match never ended");
        if (!broken.empty()) ++brokenMatches;
        playSeconds += check.playSeconds();
        outOfReachSeconds += check.outOfReachSeconds();
        Json j;
        j.BeginObject().FieldInt("match", i).FieldInt("seed", static_cast<long long>(o.seed));
        j.Field("play", check.playSeconds()).Field("outOfReach", check.outOfReachSeconds());
        std::string summary = session.SummaryLine();
        // The object stays open here: the summary goes in unquoted, so it must be a JSON value
        // itself, and the closing brackets are added by hand.
        j.Key("summary");
        std::string line = j.str() + summary + ",\"broken\":[";
        for (size_t k = 0; k < broken.size(); ++k) {
            Json s;
            s.Str(broken[k]);
            line += (k ? "," : "") + s.str();
        }
        line += "]}";
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    Json total;
    total.BeginObject().FieldInt("matches", *base.soak).FieldInt("brokenMatches", brokenMatches);
    total.Field("play", playSeconds).Field("outOfReach", outOfReachSeconds);
    // Guards the division when nothing was played; 30 s out of 600 gives 5.
    total.Field("outOfReachPercent", playSeconds > 0 ? 100 * outOfReachSeconds / playSeconds : 0.0)
        .EndObject();
    std::printf("%s\n", total.str().c_str());
    return brokenMatches ? 1 : 0;
}

}  // namespace toop
