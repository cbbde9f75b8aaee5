#include "engine/audio/AudioSystem.h"

#include <SDL.h>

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

AudioSystem::AudioSystem(AudioBackend backend, Log* log) : log_(log) {
    if (backend != AudioBackend::Sdl) return;
    std::string error;
    if (!SoundOutputExists(CurrentSoundOutputPlaces(), error)) {
        if (log) log->Write("Audio: no output device (" + error + "), playing silently");
        return;
    }
    // The device stays paused until the main thread takes it, so its callback
    // never mixes the bank while the main thread still uses it unlocked.
    opening_ = true;
    opener_ = std::thread([this] {
        opened_ = SdlAudioDevice::Open(bank_, openError_);
        // SDL frees its per-thread state (the error text) by itself only on
        // threads it started; the message is copied by now.
        SDL_TLSCleanup();
        openDone_.store(true, std::memory_order_release);
    });
}

AudioSystem::~AudioSystem() {
    stopPreparing_ = true;  // the clip being made is finished, no further one
    if (opener_.joinable()) opener_.join();
    if (preparer_.joinable()) preparer_.join();
    opened_.reset();
    device_.reset();  // the callback never runs again after this
}

void AudioSystem::FinishOpening() {
    if (opening_) TakeOpenedDevice();  // which waits for the opener
}

void AudioSystem::TakeOpenedDevice() {
    if (opener_.joinable()) opener_.join();
    opening_ = false;
    device_ = std::move(opened_);
    if (device_) {
        backend_ = AudioBackend::Sdl;
        device_->Resume();
    } else {
        stopPreparing_ = true;  // silent: nothing needs the samples made ahead
        if (log_) log_->Write("Audio: no output device (" + openError_ + "), playing silently");
    }
    StartReadyVoices();
}

void AudioSystem::Prepare(std::vector<ClipPtr> clips) {
    if ((!device_ && !opening_) || preparer_.joinable()) return;
    preparer_ = std::thread([this, clips = std::move(clips)] {
        for (const ClipPtr& c : clips) {
            if (stopPreparing_.load(std::memory_order_relaxed)) return;
            if (c) c->Make();
        }
    });
}

VoiceId AudioSystem::Play(ClipPtr clip, VoiceSettings settings, AudioSource* owner, float volumeScale) {
    if (!clip) return {};
    // Off the frame with a device: the voice waits for its clip, and for the device.
    const bool wait = opening_ || (device_ && preparer_.joinable() && !clip->ready());
    if (!wait && clip->sampleCount() == 0) return {};
    MixVoice v;
    v.id = VoiceId{nextId_++};
    v.clip = std::move(clip);
    v.volume = std::max(0.0f, settings.volume);
    v.pitch = std::max(0.0f, settings.pitch);
    v.loop = settings.loop;
    const VoiceId id = v.id;
    if (wait) {
        waiting_.push_back({std::move(v), owner, owner != nullptr, std::max(0.0f, volumeScale)});
        return id;
    }
    StartVoice(std::move(v), owner, volumeScale);
    return id;
}

void AudioSystem::StartVoice(MixVoice v, AudioSource* owner, float volumeScale) {
    const VoiceId id = v.id;
    {
        Guard g(device_.get());
        bank_.Start(std::move(v));
    }
    if (owner) owned_.push_back({id, owner, std::max(0.0f, volumeScale)});
}

void AudioSystem::StartReadyVoices() {
    if (opening_) return;
    for (size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        if (w.owned && !w.owner) {  // its source is gone
            waiting_.erase(waiting_.begin() + static_cast<long>(i));
        } else if (!device_ || w.voice.clip->ready()) {  // the null backend needs only the length
            Waiting ready = std::move(w);
            waiting_.erase(waiting_.begin() + static_cast<long>(i));
            if (ready.voice.clip->sampleCount() > 0)
                StartVoice(std::move(ready.voice), ready.owner.get(), ready.volumeScale);
        } else {
            ++i;
        }
    }
}

void AudioSystem::Stop(VoiceId id) {
    if (!id) return;
    waiting_.erase(
        std::remove_if(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.voice.id == id; }),
        waiting_.end());
    Guard g(device_.get());
    bank_.Stop(id);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    if (!id) return false;
    for (const Waiting& w : waiting_)
        if (w.voice.id == id) return true;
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
    if (opening_ && openDone_.load(std::memory_order_acquire)) TakeOpenedDevice();
    if (!waiting_.empty()) StartReadyVoices();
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
