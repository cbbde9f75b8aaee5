/*
 * Writes a 44-byte header followed by the samples. Integers go out byte by byte, lowest first, so
 * the file has WAV's little-endian order whatever the host's own byte order is.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

void PutU32(std::ofstream& f, uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    f.write(b, 4);
}
void PutU16(std::ofstream& f, uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutU32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    PutU32(f, 16);
    PutU16(f, 1);  // PCM
    PutU16(f, 1);  // mono
    PutU32(f, AudioClip::kSampleRate);
    // Bytes per second, then bytes per sample frame: one channel of two bytes.
    PutU32(f, AudioClip::kSampleRate * 2);
    PutU16(f, 2);
    PutU16(f, 16);
    f.write("data", 4);
    PutU32(f, dataBytes);
    // Clamping first keeps a sample such as 1.2 at 32767; unclamped it would not fit in 16 bits.
    for (float s : clip.samples())
        PutU16(f, static_cast<uint16_t>(
                      static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    if (!f) {
        error = path + ": write failed";
        return false;
    }
    return true;
}

}  // namespace engine
