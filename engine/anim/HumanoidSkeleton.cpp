/*
 * Defines the humanoid bone table and builds skeletons from it. A bone's enum value, its row and
 * its channel index are one number, so ToPose can index channels by HumanBone and HumanBoneName
 * can index rows. Names tie clip tracks to bones, since BindClip looks tracks up by name.
 */
#include "engine/anim/HumanoidSkeleton.h"

namespace engine {

namespace {

// rest is the offset from the parent, not from the ground: the left knee is 1.0 - 0.06 - 0.44 =
// 0.5 high.
struct BoneRow {
    HumanBone bone;
    const char* name;
    int parent;  // HumanBone index, -1 = origin
    Vector3 rest;
};

// Hips 1.0 above the ground; hip joints at 0.94, knees at 0.5, ankles at
// 0.08; shoulders at 1.54, elbows at 1.24, wrists at 0.97; head base at 1.7.
constexpr int kHips = 0, kSpine = 1, kChest = 2, kNeck = 3;
// These repeat HumanBone values by hand, so reordering the enum means changing them too. Values
// such as 7 (LeftHand) and 13 (LeftFoot) are absent because no row has them as parent.
constexpr int kLUpperArm = 5, kLLowerArm = 6, kRUpperArm = 8, kRLowerArm = 9;
constexpr int kLUpperLeg = 11, kLLowerLeg = 12, kRUpperLeg = 14, kRLowerLeg = 15;

// Rows follow the enum's order, and each parent comes before its children. With a row short the
// array still compiles, its tail filled with null names.
const BoneRow kRows[kHumanBoneCount] = {
    {HumanBone::Hips, "Hips", -1, {0, 1.0f, 0}},
    {HumanBone::Spine, "Spine", kHips, {0, 0.12f, 0}},
    {HumanBone::Chest, "Chest", kSpine, {0, 0.22f, 0}},
    {HumanBone::Neck, "Neck", kChest, {0, 0.26f, 0}},
    {HumanBone::Head, "Head", kNeck, {0, 0.10f, 0}},
    {HumanBone::LeftUpperArm, "LeftUpperArm", kChest, {-0.22f, 0.20f, 0}},
    {HumanBone::LeftLowerArm, "LeftLowerArm", kLUpperArm, {0, -0.30f, 0}},
    {HumanBone::LeftHand, "LeftHand", kLLowerArm, {0, -0.27f, 0}},
    {HumanBone::RightUpperArm, "RightUpperArm", kChest, {0.22f, 0.20f, 0}},
    {HumanBone::RightLowerArm, "RightLowerArm", kRUpperArm, {0, -0.30f, 0}},
    {HumanBone::RightHand, "RightHand", kRLowerArm, {0, -0.27f, 0}},
    {HumanBone::LeftUpperLeg, "LeftUpperLeg", kHips, {-0.11f, -0.06f, 0}},
    {HumanBone::LeftLowerLeg, "LeftLowerLeg", kLUpperLeg, {0, -0.44f, 0}},
    {HumanBone::LeftFoot, "LeftFoot", kLLowerLeg, {0, -0.42f, 0}},
    {HumanBone::RightUpperLeg, "RightUpperLeg", kHips, {0.11f, -0.06f, 0}},
    {HumanBone::RightLowerLeg, "RightLowerLeg", kRUpperLeg, {0, -0.44f, 0}},
    {HumanBone::RightFoot, "RightFoot", kRLowerLeg, {0, -0.42f, 0}},
};

}  // namespace

// Count or a value out of range gives an empty string instead of a read past the table.
const char* HumanBoneName(HumanBone bone) {
    int i = static_cast<int>(bone);
    return i >= 0 && i < kHumanBoneCount ? kRows[i].name : "";
}

// Applying it twice gives the bone back, so mirroring a pose twice restores it.
HumanBone MirrorBone(HumanBone bone) {
    switch (bone) {
        case HumanBone::LeftUpperArm:
            return HumanBone::RightUpperArm;
        case HumanBone::LeftLowerArm:
            return HumanBone::RightLowerArm;
        case HumanBone::LeftHand:
            return HumanBone::RightHand;
        case HumanBone::RightUpperArm:
            return HumanBone::LeftUpperArm;
        case HumanBone::RightLowerArm:
            return HumanBone::LeftLowerArm;
        case HumanBone::RightHand:
            return HumanBone::LeftHand;
        case HumanBone::LeftUpperLeg:
            return HumanBone::RightUpperLeg;
        case HumanBone::LeftLowerLeg:
            return HumanBone::RightLowerLeg;
        case HumanBone::LeftFoot:
            return HumanBone::RightFoot;
        case HumanBone::RightUpperLeg:
            return HumanBone::LeftUpperLeg;
        case HumanBone::RightLowerLeg:
            return HumanBone::LeftLowerLeg;
        case HumanBone::RightFoot:
            return HumanBone::LeftFoot;
        default:
            return bone;
    }
}

// Makes a new skeleton on each call, with bones in row order; callers that want to share one must
// keep the pointer.
std::shared_ptr<const Skeleton> MakeHumanoidSkeleton() {
    auto s = std::make_shared<Skeleton>();
    s->name = "humanoid";
    for (const BoneRow& r : kRows) s->bones.push_back(Bone{r.name, r.parent, r.rest, {}});
    return s;
}

}  // namespace engine
