#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceBank.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(VoiceBank& bank, std::string& error) {
    // The audio driver alone, not SDL_InitSubSystem: that also counts the
    // event subsystem up, unlocked, which the main thread may be doing at the
    // same time (a game controller's start) while this runs on a worker.
    if (SDL_AudioInit(nullptr) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;  // about 23 ms: short enough for a hit to feel immediate
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = &bank;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so the
    // callback always sees mono float at the clip rate.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_AudioQuit();
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    SDL_AudioQuit();
}

const char* SdlAudioDevice::driverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "unknown";
}

void SdlAudioDevice::Callback(void* bank, Uint8* stream, int bytes) {
    static_cast<VoiceBank*>(bank)->Mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float)));
}

}  // namespace engine
