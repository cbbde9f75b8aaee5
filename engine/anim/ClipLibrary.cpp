/*
 * Stores validated clips by name, binds a clip's tracks to skeleton channels by bone name, and
 * samples a bound clip into a pose. Channel indices come from the skeleton given to BindClip, so
 * the pose passed to SampleClip has to use the same channel order.
 */
#include "engine/anim/ClipLibrary.h"

namespace engine {

void ClipLibrary::Add(AnimationClip clip) {
    std::vector<std::string> problems = ValidateClip(clip);
    if (!problems.empty()) {
        std::string msg;
        for (const std::string& p : problems) msg += (msg.empty() ? "" : "; ") + p;
        throw std::invalid_argument(msg);
    }
    // Copied first because the right side of an assignment is evaluated before the left, so
    // clip.name would already be moved from when the map is indexed.
    std::string name = clip.name;
    clips_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

AnimationClipPtr ClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

ClipBinding BindClip(AnimationClipPtr clip, const Skeleton& skeleton) {
    ClipBinding b;
    if (!clip) return b;
    // One entry per track, in track order, as SampleClip indexes both lists with the same i.
    for (const AnimationTrack& t : clip->tracks) b.channelOfTrack.push_back(skeleton.FindBone(t.target));
    b.clip = std::move(clip);
    return b;
}

void SampleClip(const ClipBinding& binding, float localTime, Pose& pose, const ChannelMask& mask) {
    if (!binding.clip) return;
    const AnimationClip& clip = *binding.clip;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        int ch = binding.channelOfTrack[i];
        if (ch < 0 || ch >= static_cast<int>(pose.size()) || !Posed(mask, ch)) continue;
        const AnimationTrack& t = clip.tracks[i];
        ChannelPose& c = pose.channels[ch];
        if (!t.rotation.empty()) {
            // Keys are sampled as Euler angles and converted afterwards, so the blend happens on
            // angles and not on quaternions.
            Vector3 e = SampleKeys(t.rotation, localTime, clip, {});
            c.rotation = Quaternion::Euler(e.x, e.y, e.z);
        }
        if (!t.position.empty()) c.offset = SampleKeys(t.position, localTime, clip, {});
        if (!t.scale.empty()) c.scale = SampleKeys(t.scale, localTime, clip, Vector3::one());
    }
}

}  // namespace engine
