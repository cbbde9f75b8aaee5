/*
 * Drives a headless session for a set number of frames and returns an empty string on success or
 * the reason it could not start.
 */
#include "app/Options.h"
#include "app/Session.h"
#include "fuzz/FuzzTarget.h"

namespace toop::fuzz {

std::string RunSession(const std::string& contentDir, const std::string& scriptFile,
                       const std::string& dataDir, const std::string& scene, int frames) {
    static const auto sounds = std::make_shared<const SoundSynth::SoundBank>(SoundSynth::MakeSoundBank());
    Options o;
    o.headless = true;
    o.contentDir = contentDir;
    o.inputFile = scriptFile;
    o.dataDir = dataDir;
    o.scene = scene;
    Session session(o, sounds);
    session.world().log.echo = false;
    std::string error;
    // An empty error gets a fixed text here, because callers take an empty result as success.
    if (!session.Start(error)) return error.empty() ? "did not start" : error;
    for (int i = 0; i < frames; ++i) session.Frame(static_cast<float>(o.dt));
    return "";
}

}  // namespace toop::fuzz
