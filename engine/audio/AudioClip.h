#pragma once
// A sound as mono float samples at the engine's one mixing rate. Clips are
// shared, immutable assets: sources and playing voices hold them by
// shared_ptr, so a clip lives as long as anything still plays it.
//
// A clip may be given a recipe instead of its samples: it is then made when
// first needed (or ahead of time by AudioSystem::Prepare on a worker thread),
// so that nothing is synthesised on the way to the first frame and a run
// makes only the sounds it uses. Making is thread-safe and happens once.
// A recipe that states its sample count up front lets a clip be played by the
// null backend (which needs only its length) without being made at all.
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
    // A recipe of `sampleCount` samples: what it makes is cut or padded with
    // silence to that count, so the length played never changes on making.
    AudioClip(std::string name, size_t sampleCount, Recipe recipe)
        : name(std::move(name)), recipe_(std::move(recipe)), statedCount_(sampleCount) {}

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
            if (statedCount_ != kUnstated && samples_.size() != statedCount_) {
                madeOtherCount_ = true;
                samples_.resize(statedCount_, 0.0f);
            }
            recipe_ = nullptr;
            ready_.store(true, std::memory_order_release);
        });
    }

    // Known without making the clip when its recipe stated it.
    size_t sampleCount() const { return statedCount_ != kUnstated ? statedCount_ : samples().size(); }
    // The recipe made another count than it stated (a fault of the recipe).
    bool madeOtherCount() const {
        Make();
        return madeOtherCount_;
    }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / kSampleRate; }

private:
    static constexpr size_t kUnstated = ~size_t{0};
    mutable std::vector<float> samples_;
    mutable Recipe recipe_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> ready_{false};
    const size_t statedCount_ = kUnstated;
    mutable bool madeOtherCount_ = false;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}
// A clip made from `recipe` when first needed.
inline ClipPtr MakeLazyClip(std::string name, AudioClip::Recipe recipe) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(recipe));
}
// A clip of `sampleCount` samples made from `recipe` when its samples are first needed.
inline ClipPtr MakeLazyClip(std::string name, size_t sampleCount, AudioClip::Recipe recipe) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(recipe));
}

}  // namespace engine
