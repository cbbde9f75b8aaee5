#pragma once
// The application's audio: every playing voice and the listener volume (the
// AudioListener volume: 0 silences the whole game, 1 is full). Owned by the
// app next to the World and outliving it; scene builders hand its address to
// each AudioSource. Two backends:
//   Sdl  - SDL's audio thread mixes the voices in its callback; the voice
//          state is shared with it only under the device lock.
//   Null - headless runs: nothing is heard, but voices advance by the frame
//          clock, so isPlaying ends exactly when a clip would have finished
//          and a run stays reproducible.
// Everything here is called from the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceBank.h"
#include "engine/core/Handle.h"

namespace engine {

class AudioSource;
class Log;
class SdlAudioDevice;

enum class AudioBackend { Null, Sdl };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

class AudioSystem {
public:
    // The null backend.
    AudioSystem();
    // The requested backend; Sdl falls back to Null, with a log line naming
    // the reason, when no output device opens. The device opens on a worker
    // thread (it can take a tenth of a second, which must not hold up the
    // first frame); until it is open, sounds asked for wait and start in the
    // first Advance after it is (the menu music, asked for in the first
    // frames, must not be lost for the whole menu). If it does not open, they
    // start then on the null backend.
    explicit AudioSystem(AudioBackend backend, Log* log = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // What plays now: Null while the device is still opening.
    AudioBackend backend() const { return backend_; }
    // The device is still being opened (Advance takes the outcome once it is known).
    bool opening() const { return opening_; }
    // Waits until the device is open or has failed and takes the outcome.
    void FinishOpening();

    // Starts a voice. With an owner, the voice follows the owner's volume
    // (times `volumeScale`) and pitch each frame and stops when the owner is
    // destroyed. A null or empty clip starts nothing and returns a null id.
    VoiceId Play(ClipPtr clip, VoiceSettings settings, AudioSource* owner = nullptr, float volumeScale = 1);
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    size_t voiceCount() const;  // voices still sounding

    void SetListenerVolume(float volume);  // clamped to [0, 1]
    float listenerVolume() const { return listenerVolume_; }

    // Once per frame, after World::Frame, with the unscaled frame delta (sound
    // plays on while the game is paused): applies owners' volume and pitch,
    // advances the null backend's voices and forgets finished ones.
    void Advance(float seconds);

    // Null backend only: mixes the next `frames` samples as a device would
    // (advancing the voices). For tests and offline renders.
    void Render(float* out, int frames);

    // With a sound device (or one still opening): makes these clips on a
    // worker thread, in order, so that a sound asked for before it is ready
    // waits off the frame (its voice starts in the first Advance after it is
    // made). It stops after the clip in hand when the device does not open or
    // the system is destroyed. Without a device nothing is made ahead: the
    // null backend plays a clip of stated length without making it, and
    // makes one (on the calling thread) only to mix it in Render.
    void Prepare(std::vector<ClipPtr> clips);

private:
    struct Owned {
        VoiceId id;
        Ref<AudioSource> owner;
        float volumeScale = 1;
    };
    class Guard;

    void StartVoice(MixVoice v, AudioSource* owner, float volumeScale);
    void StartReadyVoices();
    void TakeOpenedDevice();

    struct Waiting {
        MixVoice voice;
        Ref<AudioSource> owner;
        bool owned = false;
        float volumeScale = 1;
    };

    AudioBackend backend_ = AudioBackend::Null;
    std::vector<Waiting> waiting_;  // voices whose clip the worker is still making
    std::thread preparer_;
    std::atomic<bool> stopPreparing_{false};
    VoiceBank bank_;  // declared before the devices: they stop first
    std::unique_ptr<SdlAudioDevice> device_;
    // The opening: the worker writes opened_ and openError_, then openDone_.
    Log* log_ = nullptr;
    bool opening_ = false;
    std::thread opener_;
    std::atomic<bool> openDone_{false};
    std::unique_ptr<SdlAudioDevice> opened_;
    std::string openError_;
    std::vector<Owned> owned_;
    std::vector<VoiceId> finishedScratch_;
    uint64_t nextId_ = 1;
    float listenerVolume_ = 1;
};

}  // namespace engine
