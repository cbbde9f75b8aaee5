// Standing, walking, running and sprinting, and the same with a ball held in
// both hands. Every cycle starts with the left foot coming down, so that the
// blend of "stand-run" mixes cycles whose feet agree.
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

namespace {

// A step of the left foot; the right foot's step is its mirror image.
struct Step {
    KeyPose contact;  // left heel comes down in front
    KeyPose middle;   // left foot under the body, right leg swinging through
    KeyPose push;     // left toes push off behind (none for a walk)
};

// Key poses give the hips' lift above the ground (a run's flight); the
// height that puts a sole on the ground is worked out here.
std::vector<PoseKey> Cycle(const Step& s, float length, bool withPush) {
    float half = length / 2;
    std::vector<PoseKey> keys;
    auto add = [&](float t0, const KeyPose& c, const KeyPose& m, const KeyPose& p) {
        keys.push_back({t0, c});
        if (withPush) {
            keys.push_back({t0 + half / 3, m});
            keys.push_back({t0 + half * 2 / 3, p});
        } else {
            keys.push_back({t0 + half / 2, m});
        }
    };
    add(0, s.contact, s.middle, s.push);
    add(half, Mirror(s.contact), Mirror(s.middle), Mirror(s.push));
    return GroundedKeys(keys, 1, length);
}

AnimationClip Idle() {
    // Weight on both feet, knees soft, breathing.
    KeyPose out{{{Spine, {3, 0, 0}},
                 {Chest, {2, 0, 0}},
                 {Head, {-3, 0, 0}},
                 {LeftUpperArm, {3, 0, -7}},
                 {RightUpperArm, {3, 0, 7}},
                 {LeftLowerArm, {-15, 0, 0}},
                 {RightLowerArm, {-15, 0, 0}},
                 {LeftUpperLeg, {-8, 0, -4}},
                 {RightUpperLeg, {-8, 0, 4}},
                 {LeftLowerLeg, {14, 0, 0}},
                 {RightLowerLeg, {14, 0, 0}},
                 {LeftFoot, {-6, 0, 4}},
                 {RightFoot, {-6, 0, -4}}},
                {}};
    KeyPose in = Merge(out, {{{Spine, {1, 0, 0}},
                              {Chest, {-1, 0, 0}},
                              {Head, {-5, 2, 0}},
                              {LeftUpperArm, {2, 0, -9}},
                              {RightUpperArm, {2, 0, 9}},
                              {LeftLowerArm, {-18, 0, 0}},
                              {RightLowerArm, {-18, 0, 0}}}});
    return ClipFromKeyPoses("idle", 2.4f, true, {{0, Grounded(out)}, {1.2f, Grounded(in)}});
}

AnimationClip Walk() {
    Step s;
    s.contact = {{{Spine, {2, 0, 0}},
                  {Chest, {1, -4, 0}},
                  {Neck, {0, 4, 0}},
                  {LeftUpperArm, {14, 0, -5}},
                  {RightUpperArm, {-16, 0, 5}},
                  {LeftLowerArm, {-12, 0, 0}},
                  {RightLowerArm, {-25, 0, 0}},
                  {LeftUpperLeg, {-24, 0, 0}},
                  {LeftLowerLeg, {4, 0, 0}},
                  {LeftFoot, {8, 0, 0}},
                  {RightUpperLeg, {16, 0, 0}},
                  {RightLowerLeg, {14, 0, 0}},
                  {RightFoot, {-10, 0, 0}}},
                 {}};
    s.middle = {{{Spine, {2, 0, 0}},
                 {Chest, {1, 0, 0}},
                 {Neck, {0, 0, 0}},
                 {LeftUpperArm, {0, 0, -5}},
                 {RightUpperArm, {0, 0, 5}},
                 {LeftLowerArm, {-18, 0, 0}},
                 {RightLowerArm, {-18, 0, 0}},
                 {LeftUpperLeg, {-2, 0, 0}},
                 {LeftLowerLeg, {6, 0, 0}},
                 {LeftFoot, {-4, 0, 0}},
                 {RightUpperLeg, {-20, 0, 0}},
                 {RightLowerLeg, {45, 0, 0}},
                 {RightFoot, {-10, 0, 0}}},
                {}};
    return ClipFromKeyPoses("walk", 1.0f, true, Cycle(s, 1.0f, false));
}

// Shared shape of the run and the sprint; `k` scales the swing.
Step RunStep(float k, float lean, float flight) {
    Step s;
    s.contact = {{{Spine, {lean, 0, 0}},
                  {Chest, {4, -8 * k, 0}},
                  {Neck, {-lean * 0.5f, 8 * k, 0}},
                  {LeftUpperArm, {40 * k, 0, -8}},
                  {RightUpperArm, {-45 * k, 0, 8}},
                  {LeftLowerArm, {-55, 0, 0}},
                  {RightLowerArm, {-85, 0, 0}},
                  {LeftUpperLeg, {-30 * k, 0, 0}},
                  {LeftLowerLeg, {14, 0, 0}},
                  {LeftFoot, {4, 0, 0}},
                  {RightUpperLeg, {22 * k, 0, 0}},
                  {RightLowerLeg, {75 * k, 0, 0}},
                  {RightFoot, {15, 0, 0}}},
                 {}};
    s.middle = {{{Spine, {lean, 0, 0}},
                 {Chest, {4, 0, 0}},
                 {Neck, {-lean * 0.5f, 0, 0}},
                 {LeftUpperArm, {8, 0, -8}},
                 {RightUpperArm, {-10, 0, 8}},
                 {LeftLowerArm, {-70, 0, 0}},
                 {RightLowerArm, {-80, 0, 0}},
                 {LeftUpperLeg, {-22, 0, 0}},
                 {LeftLowerLeg, {40, 0, 0}},
                 {LeftFoot, {-18, 0, 0}},
                 {RightUpperLeg, {-42 * k, 0, 0}},
                 {RightLowerLeg, {110 * k, 0, 0}},
                 {RightFoot, {20, 0, 0}}},
                {}};
    s.push = {{{Spine, {lean, 0, 0}},
               {Chest, {4, 6 * k, 0}},
               {Neck, {-lean * 0.5f, -6 * k, 0}},
               {LeftUpperArm, {-30 * k, 0, -8}},
               {RightUpperArm, {32 * k, 0, 8}},
               {LeftLowerArm, {-85, 0, 0}},
               {RightLowerArm, {-60, 0, 0}},
               {LeftUpperLeg, {22 * k, 0, 0}},
               {LeftLowerLeg, {25, 0, 0}},
               {LeftFoot, {30, 0, 0}},
               {RightUpperLeg, {-55 * k, 0, 0}},
               {RightLowerLeg, {70, 0, 0}},
               {RightFoot, {0, 0, 0}}},
              {0, flight, 0}};
    return s;
}

AnimationClip Run() {
    return ClipFromKeyPoses("run", 0.62f, true, Cycle(RunStep(1.0f, 9, 0.05f), 0.62f, true));
}

AnimationClip Sprint() {
    return ClipFromKeyPoses("sprint", 0.48f, true, Cycle(RunStep(1.3f, 17, 0.08f), 0.48f, true));
}

// The ready stance with the chest over the knees and the head up, sinking a
// little deeper and back.
AnimationClip KeeperReady() {
    KeyPose a = Merge(KeeperReadyPose(), {{{Chest, {6, 0, 0}}, {Head, {-8, 0, 0}}}});
    KeyPose b = Merge(a, {{{LeftUpperArm, {-34, 0, -33}},
                           {RightUpperArm, {-34, 0, 33}},
                           {LeftUpperLeg, {-33, 0, -12}},
                           {RightUpperLeg, {-33, 0, 12}},
                           {LeftLowerLeg, {56, 0, 0}},
                           {RightLowerLeg, {56, 0, 0}},
                           {LeftFoot, {-23, 0, 12}},
                           {RightFoot, {-23, 0, -12}}}});
    return ClipFromKeyPoses("keeper-ready", 0.8f, true, {{0, Grounded(a)}, {0.4f, Grounded(b)}});
}

// Both hands round a ball in front of the chest (see "HandsBall").
AnimationClip HoldArms(float length) {
    KeyPose hold{{{LeftUpperArm, {-38, 0, 8}},
                  {RightUpperArm, {-38, 0, -8}},
                  {LeftLowerArm, {-78, 0, 0}},
                  {RightLowerArm, {-78, 0, 0}},
                  {LeftHand, {0, 0, 20}},
                  {RightHand, {0, 0, -20}}},
                 {}};
    return ClipFromKeyPoses("hold-arms", length, true, {{0, hold}});
}

}  // namespace

void AddLocomotion(ClipLibrary& lib) {
    AnimationClip idle = Idle(), walk = Walk(), run = Run();
    lib.Add(OverrideTracks(idle, HoldArms(idle.length), "hold-idle"));
    lib.Add(OverrideTracks(walk, HoldArms(walk.length), "hold-walk"));
    lib.Add(OverrideTracks(run, HoldArms(run.length), "hold-run"));
    lib.Add(std::move(idle));
    lib.Add(std::move(walk));
    lib.Add(std::move(run));
    lib.Add(Sprint());
    lib.Add(KeeperReady());
}

}  // namespace Gameplay::anim::clips
