/*
 * Mixes poses channel by channel in two ways: PoseBlender gathers a weighted mean over several
 * poses, and BlendPoses goes part of the way from one pose to another. A blender is used as Reset,
 * then Add per pose, then Result, which leaves the sums unchanged.
 */
#include "engine/anim/Pose.h"

namespace engine {

void PoseBlender::Reset(size_t channelCount) {
    sums_.assign(channelCount, Sum{});
    total_ = 0;
}

void PoseBlender::Add(const Pose& pose, float weight) {
    if (weight <= 0) return;
    total_ += weight;
    size_t n = std::min(pose.size(), sums_.size());
    for (size_t i = 0; i < n; ++i) {
        const ChannelPose& c = pose.channels[i];
        Sum& s = sums_[i];
        float sign = 1;
        // q and -q are the same rotation; keep every term on the side of the
        // first one so that they do not cancel.
        if (s.any &&
            s.qx * c.rotation.x + s.qy * c.rotation.y + s.qz * c.rotation.z + s.qw * c.rotation.w < 0)
            sign = -1;
        float w = weight * sign;
        s.qx += c.rotation.x * w;
        s.qy += c.rotation.y * w;
        s.qz += c.rotation.z * w;
        s.qw += c.rotation.w * w;
        // The sign flip belongs to the quaternion alone; offset and scale must keep the plain
        // weight.
        s.offset += c.offset * weight;
        s.scale += c.scale * weight;
        s.any = true;
    }
}

void PoseBlender::Result(Pose& out) const {
    out.channels.resize(sums_.size());
    for (size_t i = 0; i < sums_.size(); ++i) {
        const Sum& s = sums_[i];
        ChannelPose& c = out.channels[i];
        if (!s.any || total_ <= 0) {
            c = ChannelPose{};
            continue;
        }
        // Normalising makes dividing by total_ needless here. Weights need not add up to 1:
        // offsets 0 and 0.4 with weights 1 and 3 give 1.2 / 4 = 0.3.
        c.rotation = Quaternion{s.qx, s.qy, s.qz, s.qw}.normalized();
        c.offset = s.offset / total_;
        c.scale = s.scale / total_;
    }
}

void BlendPoses(const Pose& a, const Pose& b, float t, Pose& out, const ChannelMask& mask) {
    t = Mathf::Clamp01(t);
    size_t n = std::max(a.size(), b.size());
    out.channels.resize(n);
    static const ChannelPose kRest{};
    for (size_t i = 0; i < n; ++i) {
        // Channels outside the mask keep what out held before, so a blend can cover part of a
        // body.
        if (!Posed(mask, i)) continue;
        const ChannelPose& ca = i < a.size() ? a.channels[i] : kRest;
        const ChannelPose& cb = i < b.size() ? b.channels[i] : kRest;
        out.channels[i].rotation = Quaternion::Slerp(ca.rotation, cb.rotation, t);
        out.channels[i].offset = ca.offset + (cb.offset - ca.offset) * t;
        out.channels[i].scale = ca.scale + (cb.scale - ca.scale) * t;
    }
}

}  // namespace engine
