#pragma once
// A pose: one local transform change per channel of a skeleton (rotation on
// top of the rest rotation, offset added to the rest position, factor on the
// rest scale), and the weighted blend of poses that cross-fades and blend
// states are made of.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ChannelPose {
    Quaternion rotation;
    Vector3 offset;
    Vector3 scale = Vector3::one();
    bool operator==(const ChannelPose&) const = default;
};

struct Pose {
    std::vector<ChannelPose> channels;

    Pose() = default;
    explicit Pose(size_t channelCount) : channels(channelCount) {}
    size_t size() const { return channels.size(); }
    // Every channel back at rest.
    void ResetToRest() {
        for (ChannelPose& c : channels) c = ChannelPose{};
    }
};

// Sums weighted poses of the same size; Result() normalises the weights, so
// the blend of a single pose is that pose. Rotations are blended by summing
// the quaternions on one hemisphere and normalising (nlerp), which for two
// poses keeps the order of the sum and so is deterministic.
class PoseBlender {
public:
    explicit PoseBlender(size_t channelCount = 0) { Reset(channelCount); }
    void Reset(size_t channelCount);
    void Add(const Pose& pose, float weight);
    // The blend, written into `out` (resized); rest where nothing was added.
    void Result(Pose& out) const;
    float totalWeight() const { return total_; }

private:
    struct Sum {
        float qx = 0, qy = 0, qz = 0, qw = 0;
        Vector3 offset, scale;
        bool any = false;
    };
    std::vector<Sum> sums_;
    float total_ = 0;
};

// Which channels of a pose are worked out: empty for all of them, otherwise
// one flag per channel (an animator that poses only the bones a rule reads).
using ChannelMask = std::vector<bool>;
inline bool Posed(const ChannelMask& mask, size_t channel) { return mask.empty() || mask[channel]; }

// Blend of two poses: `t` = 0 gives `a`, 1 gives `b`. `out` may be `a` or `b`.
// Channels outside `mask` are left as they are in `out`.
void BlendPoses(const Pose& a, const Pose& b, float t, Pose& out, const ChannelMask& mask = {});

}  // namespace engine
