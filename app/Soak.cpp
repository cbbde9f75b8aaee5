#include "app/Soak.h"

#include <cstdio>

#include "app/Json.h"
#include "app/MatchInvariants.h"
#include "app/Session.h"
#include "match/GameControl.h"

namespace toop {

int RunSoak(const Options& base) {
    int brokenMatches = 0;
    auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    for (int i = 0; i < base.soak; ++i) {
        Options o = base;
        o.headless = true;
        o.autopilot = true;
        o.demo = true;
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
        const auto* gc0 = Gameplay::GameControl::m_Main.get();
        double limitSeconds = 3.0 * session.assets().gameplay.MatchMaxTime * 60.0 + 120.0;
        long maxFrames = static_cast<long>(limitSeconds / o.dt);
        long frame = 0;
        bool over = false;
        for (; frame < maxFrames && !over; ++frame) {
            session.Frame(static_cast<float>(o.dt));
            check.Check(session.world());
            over = session.MatchOver();
        }
        (void)gc0;
        std::vector<std::string> broken = check.broken();
        if (!over) broken.push_back("the match never ended");
        if (!broken.empty()) ++brokenMatches;
        Json j;
        j.BeginObject().FieldInt("match", i).FieldInt("seed", static_cast<long long>(o.seed));
        std::string summary = session.SummaryLine();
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
    std::printf("{\"matches\":%d,\"brokenMatches\":%d}\n", base.soak, brokenMatches);
    return brokenMatches ? 1 : 0;
}

}  // namespace toop
