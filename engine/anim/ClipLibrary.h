#pragma once
// Named clips shared by controllers and players, and the binding of a clip's
// tracks to the channels of a skeleton, worked out once so that sampling a
// frame does no name look-ups.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/anim/Skeleton.h"

namespace engine {

class ClipLibrary {
public:
    // Adds (or replaces) a clip under its name. Throws std::invalid_argument
    // listing every problem of an invalid clip.
    void Add(AnimationClip clip);
    AnimationClipPtr Find(const std::string& name) const;
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

private:
    std::map<std::string, AnimationClipPtr> clips_;
};

struct ClipBinding {
    AnimationClipPtr clip;
    std::vector<int> channelOfTrack;  // -1: the skeleton has no such channel
};

ClipBinding BindClip(AnimationClipPtr clip, const Skeleton& skeleton);

// Writes the channels the clip animates at `localTime` seconds (see
// AnimationClip::LocalTime) into `pose`, those in `mask` only; other channels
// are left as they are.
void SampleClip(const ClipBinding& binding, float localTime, Pose& pose, const ChannelMask& mask = {});

}  // namespace engine
