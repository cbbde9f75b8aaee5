#pragma once
// A humanoid skeleton for characters: about two units tall, standing at the
// origin, facing +z with its right hand on +x, arms hanging at the sides. All bones rest unrotated, so a
// clip's Euler angles read directly as joint angles:
//   thighs, upper arms   x < 0 swings forward, x > 0 back; z away from the
//                        body is + on the right side, - on the left
//   shins                x > 0 bends the knee
//   forearms             x < 0 bends the elbow
//   feet                 x > 0 points the toes down
//   hips (whole body), spine, chest, neck, head
//                        x > 0 bends forward, z > 0 leans to the left,
//                        y > 0 turns to the right
// It has no attachment points; a game adds the ones its bodies need.
#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"

namespace engine {

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};

constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

// Bone name as it appears in the skeleton and on a rig's objects ("LeftFoot").
const char* HumanBoneName(HumanBone bone);
// The same bone on the other side of the body (itself for the middle line).
HumanBone MirrorBone(HumanBone bone);

std::shared_ptr<const Skeleton> MakeHumanoidSkeleton();

}  // namespace engine
