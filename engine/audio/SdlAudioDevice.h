#pragma once
// The SDL output device: mono float at the clip rate, pulled by SDL's audio
// thread, which mixes a VoiceBank in its callback. The main thread touches the
// bank only between Lock() and Unlock().
#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class VoiceBank;

class SdlAudioDevice {
public:
    // Opens the default output device, paused (its callback does not run until
    // Resume); nullptr (with the reason in `error`) when SDL has no usable one.
    // May be called from a worker thread. One device at a time: opening one
    // starts SDL's audio driver afresh.
    static std::unique_ptr<SdlAudioDevice> Open(VoiceBank& bank, std::string& error);
    ~SdlAudioDevice();

    void Resume() { SDL_PauseAudioDevice(device_, 0); }

    void Lock() { SDL_LockAudioDevice(device_); }
    void Unlock() { SDL_UnlockAudioDevice(device_); }
    const char* driverName() const;

    // The body of the device callback, also called directly by tests.
    static void Callback(void* bank, Uint8* stream, int bytes);

private:
    explicit SdlAudioDevice(SDL_AudioDeviceID device) : device_(device) {}
    SDL_AudioDeviceID device_;
};

}  // namespace engine
