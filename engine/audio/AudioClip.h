#pragma once
// A sound as mono float samples at the engine's one mixing rate. Clips are
// shared, immutable assets: sources and playing voices hold them by
// shared_ptr, so a clip lives as long as anything still plays it.
//
// A clip may be given a recipe instead of its samples: it is then made when
// first needed (or ahead of time by AudioSystem::Prepare on a worker thread),
// so that nothing is synthesised on the way to the first frame and a run
// makes only the sounds it uses. Making is thread-safe and happens once.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Recipe = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples)
        : name(std::move(name)), samples_(std::move(samples)), ready_(true) {}
    AudioClip(std::string name, Recipe recipe) : name(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string name;

    // Mono, nominally in [-1, 1]; made now if it was not yet.
    const std::vector<float>& samples() const {
        Make();
        return samples_;
    }
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    void Make() const {
        if (ready()) return;
        std::call_once(once_, [this] {
            if (recipe_) samples_ = recipe_();
            recipe_ = nullptr;
            ready_.store(true, std::memory_order_release);
        });
    }

    size_t sampleCount() const { return samples().size(); }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

private:
    mutable std::vector<float> samples_;
    mutable Recipe recipe_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> ready_{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}
// A clip made from `recipe` when first needed.
inline ClipPtr MakeLazyClip(std::string name, AudioClip::Recipe recipe) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(recipe));
}

}  // namespace engine
