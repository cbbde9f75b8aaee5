#pragma once
// A sound as mono float samples at the engine's one mixing rate. Clips are
// shared, immutable assets: sources and playing voices hold them by
// shared_ptr, so a clip lives as long as anything still plays it.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples)
        : name(std::move(name)), samples(std::move(samples)) {}

    const std::string name;
    const std::vector<float> samples;  // mono, nominally in [-1, 1]

    size_t sampleCount() const { return samples.size(); }
    // Seconds.
    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

inline ClipPtr MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
