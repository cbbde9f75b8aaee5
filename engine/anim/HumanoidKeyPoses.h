#pragma once
// Authoring humanoid clips as tables of key poses, the way an animator thinks
// of them: a key pose names the joint angles that differ from standing (see
// HumanoidSkeleton.h for the signs) and an offset of the hips; a clip is a
// list of key poses at times. Every bone that any key names gets a track with
// a key at every time (0 where a key does not name it).
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/anim/Pose.h"

namespace engine {

struct BoneAngles {
    HumanBone bone;
    Vector3 degrees;
};

struct KeyPose {
    std::vector<BoneAngles> angles;
    Vector3 hips;  // offset of the hips from standing

    KeyPose() = default;
    KeyPose(std::vector<BoneAngles> a, Vector3 h = {}) : angles(std::move(a)), hips(h) {}
};

struct PoseKey {
    float time;
    KeyPose pose;
};

AnimationClip ClipFromKeyPoses(const std::string& name, float length, bool loop,
                               const std::vector<PoseKey>& keys, std::vector<AnimationEvent> events = {},
                               Interpolation interpolation = Interpolation::Smooth);

// The pose with its hips raised or lowered so that its lowest point is `lift`
// above the ground: a sole (0.08 below the ankle, from 0.05 behind to 0.17 in
// front of it), or the surface of the body round a joint (0.08 from it), so
// that a body lying down rests on the ground too.
KeyPose Grounded(KeyPose pose, float lift = 0);
// Keys for a body that stays on the ground: each key grounded with its hips'
// y offset as the lift, and `extra` grounded in-between poses (straight
// blends of the neighbours) added in every gap, so that a foot or a knee does
// not sweep through the ground between keys. With `loopLength` > 0 the gap from
// the last key round to the first is filled too.
std::vector<PoseKey> GroundedKeys(const std::vector<PoseKey>& keys, int extra, float loopLength = 0);
// Straight blend of two key poses' angles and hips offsets.
KeyPose LerpPose(const KeyPose& a, const KeyPose& b, float t);
// Height of that lowest point.
float LowestPoint(const KeyPose& pose);
// The pose as the skeleton's channels.
Pose ToPose(const KeyPose& pose);

// The same pose with left and right swapped (a step with the other foot).
KeyPose Mirror(const KeyPose& pose);
// `base` with the angles `over` names replaced or added; its hips offset is
// kept unless `useOverHips`.
KeyPose Merge(KeyPose base, const KeyPose& over, bool useOverHips = false);
// `base` with the tracks of the bones `over` animates taken from `over`: a run
// with the arms of another clip. Lengths should match; the name is `name`.
AnimationClip OverrideTracks(const AnimationClip& base, const AnimationClip& over, const std::string& name);

}  // namespace engine
