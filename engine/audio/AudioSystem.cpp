#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoundOutputProbe.h"
#include "engine/core/Log.h"

namespace engine {

// Holds the device lock, when there is a device, for the scope of a call.
class AudioSystem::Guard {
public:
    explicit Guard(SdlAudioDevice* d) : d_(d) {
        if (d_) d_->Lock();
    }
    ~Guard() {
        if (d_) d_->Unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    SdlAudioDevice* d_;
};

AudioSystem::AudioSystem() = default;

AudioSystem::AudioSystem(AudioBackend backend, Log* log) {
    if (backend != AudioBackend::Sdl) return;
    std::string error;
    if (!SoundOutputExists(CurrentSoundOutputPlaces(), error)) {
        if (log) log->Write("Audio: no output device (" + error + "), playing silently");
        return;
    }
    device_ = SdlAudioDevice::Open(bank_, error);
    if (device_) {
        backend_ = AudioBackend::Sdl;
        return;
    }
    if (log) log->Write("Audio: no output device (" + error + "), playing silently");
}

AudioSystem::~AudioSystem() {
    device_.reset();  // the callback never runs again after this
}

VoiceId AudioSystem::Play(ClipPtr clip, VoiceSettings settings, AudioSource* owner, float volumeScale) {
    if (!clip || clip->samples.empty()) return {};
    MixVoice v;
    v.id = VoiceId{nextId_++};
    v.clip = std::move(clip);
    v.volume = std::max(0.0f, settings.volume);
    v.pitch = std::max(0.0f, settings.pitch);
    v.loop = settings.loop;
    const VoiceId id = v.id;
    {
        Guard g(device_.get());
        bank_.Start(std::move(v));
    }
    if (owner) owned_.push_back({id, owner, std::max(0.0f, volumeScale)});
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    if (!id) return;
    Guard g(device_.get());
    bank_.Stop(id);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    if (!id) return false;
    Guard g(device_.get());
    return bank_.IsPlaying(id);
}

size_t AudioSystem::voiceCount() const {
    Guard g(device_.get());
    return bank_.playingCount();
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Guard g(device_.get());
    bank_.SetListenerVolume(listenerVolume_);
}

void AudioSystem::Advance(float seconds) {
    finishedScratch_.clear();
    {
        Guard g(device_.get());
        for (const Owned& o : owned_) {
            AudioSource* src = o.owner.get();
            if (!src)
                bank_.Stop(o.id);
            else
                bank_.SetParams(o.id, src->effectiveVolume() * o.volumeScale, std::max(0.0f, src->pitch));
        }
        if (!device_) bank_.Advance(static_cast<double>(std::max(0.0f, seconds)) * AudioClip::kSampleRate);
        bank_.TakeFinished(finishedScratch_);
    }
    if (finishedScratch_.empty()) return;
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [this](const Owned& o) {
                                    return std::find(finishedScratch_.begin(), finishedScratch_.end(),
                                                     o.id) != finishedScratch_.end();
                                }),
                 owned_.end());
}

void AudioSystem::Render(float* out, int frames) {
    if (device_) {
        std::fill(out, out + frames, 0.0f);
        return;
    }
    bank_.Mix(out, frames);
}

}  // namespace engine
