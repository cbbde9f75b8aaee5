/*
 * Looks up bones and points by name, chains local poses into model space and reports data that
 * would break the chaining. PositionOf turns a name into a bone index and an offset, then reads
 * that bone's placement from ModelSpace.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

int Skeleton::FindBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int Skeleton::FindPoint(const std::string& pointName) const {
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].name == pointName) return static_cast<int>(i);
    return -1;
}

std::vector<BoneTransform> Skeleton::ModelSpace(const Pose& pose) const {
    std::vector<BoneTransform> out(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        // A pose shorter than the skeleton leaves the remaining bones at rest; surplus channels
        // are ignored.
        ChannelPose c = i < pose.size() ? pose.channels[i] : ChannelPose{};
        Vector3 local = b.restPosition + c.offset;
        Quaternion rot = b.restRotation * c.rotation;
        if (b.parent < 0) {
            out[i] = {local, rot};
        } else {
            const BoneTransform& p = out[b.parent];
            // The parent's entry must be final by now. With a parent at (0, 1, 0) turned 180
            // degrees about Y, a local (1, 0, 0) lands at (-1, 1, 0).
            out[i] = {p.position + p.rotation * local, p.rotation * rot};
        }
    }
    return out;
}

Vector3 Skeleton::PositionOf(const std::string& boneOrPoint, const Pose& pose) const {
    int bone = FindBone(boneOrPoint);
    Vector3 offset;
    if (bone < 0) {
        int point = FindPoint(boneOrPoint);
        if (point < 0) return {};
        bone = points[point].bone;
        offset = points[point].offset;
        // A point on the origin needs no pose, and -1 must not reach the index below.
        if (bone < 0) return offset;
    }
    BoneTransform t = ModelSpace(pose)[bone];
    return t.position + t.rotation * offset;
}

std::vector<std::string> Skeleton::Validate() const {
    std::vector<std::string> out;
    std::string who = "skeleton \"" + name + "\"";
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        // FindBone returns the first match, so a name used three times is reported twice, for the
        // later two.
        if (FindBone(b.name) != static_cast<int>(i))
            out.push_back(who + ": bone \"" + b.name + "\" appears twice");
        // Also catches a bone that is its own parent.
        if (b.parent >= static_cast<int>(i))
            out.push_back(who + ": bone \"" + b.name + "\" comes before its parent");
    }
    for (const AttachPoint& p : points) {
        if (p.bone >= static_cast<int>(bones.size()))
            out.push_back(who + ": point \"" + p.name + "\" on a bone that does not exist");
        if (FindBone(p.name) >= 0) out.push_back(who + ": point \"" + p.name + "\" has a bone's name");
    }
    return out;
}

}  // namespace engine
