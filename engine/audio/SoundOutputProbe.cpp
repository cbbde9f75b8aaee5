/*
 * Decides whether opening a sound device is worth trying. The places are gathered from the
 * environment first and then checked in turn: the user's own driver choice, the server sockets
 * under the runtime directory, and the sound card nodes. The first hit ends the search, and `why`
 * is written only when all of them fail.
 */
#include "engine/audio/SoundOutputProbe.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {

SoundOutputPlaces CurrentSoundOutputPlaces() {
    SoundOutputPlaces p;
    if (const char* d = std::getenv("XDG_RUNTIME_DIR")) p.runtimeDir = d;
    p.driverChosen = std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER");
    return p;
}

bool SoundOutputExists(const SoundOutputPlaces& places, std::string& why) {
    if (places.driverChosen) return true;
    // With an error_code, a missing directory counts as nothing found instead of throwing.
    std::error_code ec;
    if (!places.runtimeDir.empty()) {
        const fs::path run(places.runtimeDir);
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(run / socket, ec)) return true;
    }
    // A playback node: pcmC<card>D<device>p.
    for (fs::directory_iterator it(places.devDir, ec), end; !ec && it != end; it.increment(ec)) {
        // The prefix test comes first, so back() never sees an empty name. pcmC0D0p matches; the
        // capture node pcmC0D0c does not.
        const std::string name = it->path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    why = "no sound card in " + places.devDir + " and no sound server";
    return false;
}

}  // namespace engine
