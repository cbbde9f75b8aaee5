#pragma once
// Writes a clip as a 16-bit mono WAV file, so a synthesised sound can be
// listened to outside the game.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// False, with the reason in `error`, when the file cannot be written.
bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error);

}  // namespace engine
