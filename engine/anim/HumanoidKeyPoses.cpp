/*
 * Turns sparse key poses, which list bones by joint angle, into animation clips, and derives new
 * poses and clips from old ones without changing the arguments. Grounding goes through the real
 * skeleton: ToPose makes channels, LowestPoint finds the lowest height in model space, and
 * Grounded shifts the hips by the difference. GroundedKeys repeats this for keys and in-betweens,
 * and its result has the form ClipFromKeyPoses takes.
 */
#include "engine/anim/HumanoidKeyPoses.h"

namespace engine {

namespace {

Vector3 AngleIn(const KeyPose& pose, HumanBone bone) {
    for (const BoneAngles& a : pose.angles)
        if (a.bone == bone) return a.degrees;
    return {};
}

// Tells a bone listed with zero angles from one not listed, which AngleIn reports alike; the first
// still earns a track that holds it straight.
bool Names(const KeyPose& pose, HumanBone bone) {
    for (const BoneAngles& a : pose.angles)
        if (a.bone == bone) return true;
    return false;
}

}  // namespace

AnimationClip ClipFromKeyPoses(const std::string& name, float length, bool loop,
                               const std::vector<PoseKey>& keys, std::vector<AnimationEvent> events,
                               Interpolation interpolation) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.interpolation = interpolation;
    clip.events = std::move(events);
    bool hipsMove = false;
    // One key with a hips offset gives all keys a position entry, zeros included, so the hips can
    // travel back. With none, no position track is written and SampleClip leaves the offset alone.
    for (const PoseKey& k : keys) hipsMove = hipsMove || k.pose.hips != Vector3{};
    for (int b = 0; b < kHumanBoneCount; ++b) {
        HumanBone bone = static_cast<HumanBone>(b);
        bool used = false;
        for (const PoseKey& k : keys) used = used || Names(k.pose, bone);
        bool hips = bone == HumanBone::Hips && hipsMove;
        if (!used && !hips) continue;
        AnimationTrack t;
        t.target = HumanBoneName(bone);
        for (const PoseKey& k : keys) {
            if (used) t.rotation.push_back({k.time, AngleIn(k.pose, bone)});
            if (hips) t.position.push_back({k.time, k.pose.hips});
        }
        clip.tracks.push_back(std::move(t));
    }
    return clip;
}

Pose ToPose(const KeyPose& pose) {
    Pose p(kHumanBoneCount);
    for (const BoneAngles& a : pose.angles)
        p.channels[static_cast<int>(a.bone)].rotation =
            Quaternion::Euler(a.degrees.x, a.degrees.y, a.degrees.z);
    p.channels[static_cast<int>(HumanBone::Hips)].offset = pose.hips;
    return p;
}

float LowestPoint(const KeyPose& pose) {
    std::shared_ptr<const Skeleton> sk = MakeHumanoidSkeleton();
    std::vector<BoneTransform> ms = sk->ModelSpace(ToPose(pose));
    const float kBodyRadius = 0.08f;
    float lowest = 1e9f;
    for (const BoneTransform& t : ms) lowest = std::min(lowest, t.position.y - kBodyRadius);
    // The soles reach past the 0.08 radius once a foot tilts: with toes pointing straight down,
    // the front corner is 0.17 below the ankle. Standing, both measures give 0.08 - 0.08 = 0.
    for (HumanBone foot : {HumanBone::LeftFoot, HumanBone::RightFoot}) {
        const BoneTransform& t = ms[static_cast<int>(foot)];
        for (Vector3 sole : {Vector3{0, -0.08f, -0.05f}, Vector3{0, -0.08f, 0.17f}})
            lowest = std::min(lowest, (t.position + t.rotation * sole).y);
    }
    return lowest;
}

KeyPose Grounded(KeyPose pose, float lift) {
    // The hips are the root, so moving them moves the whole body equally: a lowest point of -0.05
    // with lift 0 raises them by 0.05.
    pose.hips.y += lift - LowestPoint(pose);
    return pose;
}

KeyPose LerpPose(const KeyPose& a, const KeyPose& b, float t) {
    KeyPose out;
    out.hips = a.hips + (b.hips - a.hips) * t;
    for (int i = 0; i < kHumanBoneCount; ++i) {
        HumanBone bone = static_cast<HumanBone>(i);
        // A bone named on one side only blends with 0: -40 in a and nothing in b at t = 0.25 gives
        // -30.
        if (!Names(a, bone) && !Names(b, bone)) continue;
        Vector3 va = AngleIn(a, bone), vb = AngleIn(b, bone);
        out.angles.push_back({bone, va + (vb - va) * t});
    }
    return out;
}

std::vector<PoseKey> GroundedKeys(const std::vector<PoseKey>& keys, int extra, float loopLength) {
    std::vector<PoseKey> out;
    auto add = [&](float time, const KeyPose& p) { out.push_back({time, Grounded(p, p.hips.y)}); };
    for (size_t i = 0; i < keys.size(); ++i) {
        add(keys[i].time, keys[i].pose);
        bool last = i + 1 == keys.size();
        if (last && loopLength <= 0) break;
        const PoseKey& next = last ? keys[0] : keys[i + 1];
        // Places the first key in the next cycle: last key at 0.6, first at 0, loopLength 0.8 and
        // extra 1 add a pose at 0.7.
        float nextTime = last ? next.time + loopLength : next.time;
        for (int j = 1; j <= extra; ++j) {
            float f = static_cast<float>(j) / static_cast<float>(extra + 1);
            float time = keys[i].time + (nextTime - keys[i].time) * f;
            if (last && time >= loopLength) break;  // past the seam: the first key covers it
            // Blends the ungrounded keys, so the lift held in hips.y blends too: between lifts 0
            // and 0.2 the middle pose is grounded at 0.1.
            add(time, LerpPose(keys[i].pose, next.pose, f));
        }
    }
    return out;
}

KeyPose Mirror(const KeyPose& pose) {
    KeyPose out;
    out.hips = {-pose.hips.x, pose.hips.y, pose.hips.z};
    // Reflecting through the body's middle plane keeps turns about x and
    // reverses those about y and z.
    for (const BoneAngles& a : pose.angles)
        out.angles.push_back({MirrorBone(a.bone), {a.degrees.x, -a.degrees.y, -a.degrees.z}});
    return out;
}

KeyPose Merge(KeyPose base, const KeyPose& over, bool useOverHips) {
    for (const BoneAngles& a : over.angles) {
        bool replaced = false;
        for (BoneAngles& b : base.angles)
            if (b.bone == a.bone) {
                b.degrees = a.degrees;
                replaced = true;
            }
        if (!replaced) base.angles.push_back(a);
    }
    if (useOverHips) base.hips = over.hips;
    return base;
}

// Tracks are matched by target name and replaced whole, position and scale keys included. Length,
// loop, events and interpolation stay those of base.
AnimationClip OverrideTracks(const AnimationClip& base, const AnimationClip& over, const std::string& name) {
    AnimationClip out = base;
    out.name = name;
    for (const AnimationTrack& t : over.tracks) {
        bool replaced = false;
        for (AnimationTrack& b : out.tracks)
            if (b.target == t.target) {
                b = t;
                replaced = true;
            }
        if (!replaced) out.tracks.push_back(t);
    }
    return out;
}

}  // namespace engine
