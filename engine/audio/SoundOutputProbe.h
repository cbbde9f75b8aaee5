#pragma once
// Whether this machine has anywhere to send sound, asked before SDL opens a
// device: with neither a sound card nor a sound server, SDL's last resort
// (ALSA) prints a screenful of library errors before it gives up.
#include <string>

namespace engine {

struct SoundOutputPlaces {
    std::string devDir = "/dev/snd";  // ALSA's device nodes
    std::string runtimeDir;           // $XDG_RUNTIME_DIR: where sound servers put their sockets
    bool driverChosen = false;        // SDL_AUDIODRIVER or PULSE_SERVER set: the user decides, try it
};
// The places of this process (environment and /dev).
SoundOutputPlaces CurrentSoundOutputPlaces();

// False, with `why` saying what is missing, when no output can exist.
bool SoundOutputExists(const SoundOutputPlaces& places, std::string& why);

}  // namespace engine
