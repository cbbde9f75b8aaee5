#pragma once
// The bones an animator drives: names, parents and rest placement, plus named
// attachment points (where a held object sits, where hair goes) fixed to a
// bone or to the model's origin. Channel i of a Pose is bone i. Parents come before their
// children, so forward kinematics is one pass.
#include <string>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Math.h"

namespace engine {

struct Bone {
    std::string name;
    int parent = -1;       // index of the parent bone; -1 = the model's origin
    Vector3 restPosition;  // in the parent's space
    Quaternion restRotation;
};

struct AttachPoint {
    std::string name;
    int bone = -1;  // -1 = the model's origin, untouched by any clip
    Vector3 offset;
};

struct BoneTransform {
    Vector3 position;
    Quaternion rotation;
};

class Skeleton {
public:
    std::string name;
    std::vector<Bone> bones;
    std::vector<AttachPoint> points;

    int FindBone(const std::string& boneName) const;
    int FindPoint(const std::string& pointName) const;
    size_t size() const { return bones.size(); }

    // Model-space placement of every bone for a pose (scale is ignored).
    std::vector<BoneTransform> ModelSpace(const Pose& pose) const;
    // Model-space position of a named bone or attachment point; the origin
    // when there is none of that name.
    Vector3 PositionOf(const std::string& boneOrPoint, const Pose& pose) const;

    // Problems (unnamed or repeated bones, parents after children), each
    // naming the skeleton; empty when valid.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
