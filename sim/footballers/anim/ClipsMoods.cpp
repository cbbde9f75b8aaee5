// Moods: celebrating a goal, running with both arms up, standing sad, the
// warm-up jog of the line-up, and the head loop used by the legacy player.
#include "footballers/anim/AnimNames.h"
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

namespace {

// Jumping on the spot with both arms thrown up, twice a second.
AnimationClip Celebrate() {
    // The legs add up to -40 + 70 - 30 = 0, which keeps both soles flat. The forearms are folded
    // by 130 so that the arms can shoot out as he leaves the ground.
    KeyPose crouch{{{Spine, {12, 0, 0}},
                    {Neck, {-10, 0, 0}},
                    {LeftUpperArm, {-20, 0, -45}},
                    {RightUpperArm, {-20, 0, 45}},
                    {LeftLowerArm, {-130, 0, 0}},
                    {RightLowerArm, {-130, 0, 0}},
                    {LeftUpperLeg, {-40, 0, -8}},
                    {LeftLowerLeg, {70, 0, 0}},
                    {LeftFoot, {-30, 0, 0}},
                    {RightUpperLeg, {-40, 0, 8}},
                    {RightLowerLeg, {70, 0, 0}},
                    {RightFoot, {-30, 0, 0}}}};
    // The legs differ by 10 degrees at hip and knee so that the leap does not look stiff.
    KeyPose up{{{Spine, {-8, 0, 0}},
                {Neck, {-15, 0, 0}},
                {Head, {-10, 0, 0}},
                {LeftUpperArm, {15, 0, -155}},
                {RightUpperArm, {15, 0, 155}},
                {LeftLowerArm, {-10, 0, 0}},
                {RightLowerArm, {-10, 0, 0}},
                {LeftUpperLeg, {-25, 0, -5}},
                {LeftLowerLeg, {55, 0, 0}},
                {LeftFoot, {30, 0, 0}},
                {RightUpperLeg, {-15, 0, 5}},
                {RightLowerLeg, {45, 0, 0}},
                {RightFoot, {30, 0, 0}}},
               {0, 0.3f, 0}};
    // Every second jump turns the chest by 15 while the head turns back by 10, so the face stays
    // nearly forward. The head's X of -10 is repeated because an entry replaces the whole
    // rotation.
    KeyPose turned = Merge(up, {{{Chest, {0, 15, 0}}, {Head, {-10, -10, 0}}}});
    // Grounded() gets the jump height as its lift, so the feet clear the ground by 0.3 however the
    // legs are bent. There is no key at 1.0: the loop runs from the last leap back into the crouch
    // at 0.
    return ClipFromKeyPoses("celebrate", 1.0f, true,
                            {{0, Grounded(crouch)},
                             {0.25f, Grounded(up, up.hips.y)},
                             {0.5f, Grounded(crouch)},
                             {0.75f, Grounded(turned, up.hips.y)}});
}

// Both arms up and waving, laid over the run's legs.
AnimationClip ArmsUp(float length) {
    // Only arms and head are named, so the run keeps its own legs, trunk and hip height when this
    // is laid over it.
    KeyPose a{{{LeftUpperArm, {15, 0, -145}},
               {RightUpperArm, {15, 0, 150}},
               {LeftLowerArm, {-15, 0, 0}},
               {RightLowerArm, {-10, 0, 0}},
               {Head, {-10, 0, 0}}}};
    // The arms wave against each other: the left goes up from 145 to 155 while the right comes
    // down from 150 to 140.
    KeyPose b{{{LeftUpperArm, {10, 0, -155}},
               {RightUpperArm, {10, 0, 140}},
               {LeftLowerArm, {-10, 0, 0}},
               {RightLowerArm, {-15, 0, 0}},
               {Head, {-10, 0, 0}}}};
    // The length comes from the clip underneath, so one wave fits one stride cycle; for the run of
    // 0.62 s the second key lies at 0.31 s.
    return ClipFromKeyPoses("arms-up", length, true, {{0, a}, {length / 2, b}});
}

// Head down, hands on the hips, slowly shaking the head.
AnimationClip Sad() {
    // The feet's Z of 5 and -5 cancels the outward tilt of the thighs, and -4 + 6 - 2 = 0 levels
    // the soles along their length.
    KeyPose a{{{Spine, {8, 0, 0}},
               {Chest, {10, 0, 0}},
               {Neck, {20, 0, 0}},
               {Head, {20, -15, 0}},
               {LeftUpperArm, {10, 0, -40}},
               {RightUpperArm, {10, 0, 40}},
               {LeftLowerArm, {0, 0, 100}},
               {RightLowerArm, {0, 0, -100}},
               {LeftUpperLeg, {-4, 0, -5}},
               {LeftLowerLeg, {6, 0, 0}},
               {LeftFoot, {-2, 0, 5}},
               {RightUpperLeg, {-4, 0, 5}},
               {RightLowerLeg, {6, 0, 0}},
               {RightFoot, {-2, 0, -5}}}};
    // Only chest and head change, so the feet stay still while the head goes from -15 to 15 and
    // back in 3 s.
    KeyPose b = Merge(a, {{{Chest, {12, 0, 0}}, {Head, {24, 15, 0}}}});
    return ClipFromKeyPoses("sad", 3.0f, true, {{0, Grounded(a)}, {1.5f, Grounded(b)}});
}

// Jogging on the spot with high knees, arms pumping.
AnimationClip Warmup() {
    // The right leg carries the weight here and is almost straight, its sole within 2 degrees of
    // level.
    KeyPose leftUp{{{Spine, {5, 0, 0}},
                    {LeftUpperArm, {35, 0, -8}},
                    {RightUpperArm, {-40, 0, 8}},
                    {LeftLowerArm, {-70, 0, 0}},
                    {RightLowerArm, {-85, 0, 0}},
                    {LeftUpperLeg, {-70, 0, -3}},
                    {LeftLowerLeg, {90, 0, 0}},
                    {LeftFoot, {20, 0, 0}},
                    {RightUpperLeg, {-5, 0, 3}},
                    {RightLowerLeg, {12, 0, 0}},
                    {RightFoot, {-5, 0, 0}}}};
    // The lift of 0.04 makes a short hop between the two steps.
    KeyPose down{{{Spine, {5, 0, 0}},
                  {LeftUpperArm, {0, 0, -8}},
                  {RightUpperArm, {0, 0, 8}},
                  {LeftLowerArm, {-80, 0, 0}},
                  {RightLowerArm, {-80, 0, 0}},
                  {LeftUpperLeg, {-20, 0, -3}},
                  {LeftLowerLeg, {30, 0, 0}},
                  {LeftFoot, {0, 0, 0}},
                  {RightUpperLeg, {-15, 0, 3}},
                  {RightLowerLeg, {25, 0, 0}},
                  {RightFoot, {-5, 0, 0}}},
                 {0, 0.04f, 0}};
    // The mirrored poses come half a cycle later, 0 + 0.3 and 0.15 + 0.3, so both legs get equal
    // time. The 0.6 is given twice and must match.
    return ClipFromKeyPoses(
        "warmup", 0.6f, true,
        GroundedKeys({{0, leftUp}, {0.15f, down}, {0.3f, Mirror(leftUp)}, {0.45f, Mirror(down)}}, 0, 0.6f));
}

// For a head object on its own: looks to one side, back, to the other side.
AnimationClip HeadLoop() {
    // The clip is filled in by hand because it turns a single object, not the bones of a key pose.
    AnimationClip c;
    c.name = AnimClip::kHeadLoop;
    c.length = 4;
    c.loop = true;
    AnimationTrack t;
    t.target = "";
    // The last key is at 3 s in a clip of 4 s; the final second brings the head from -25 back to
    // the centre as the loop wraps.
    t.rotation = {{0, {0, 0, 0}}, {1, {6, 25, 0}}, {2, {0, 0, 0}}, {3, {-4, -25, 0}}};
    c.tracks.push_back(std::move(t));
    return c;
}

}  // namespace

void AddMoods(ClipLibrary& lib) {
    lib.Add(Celebrate());
    lib.Add(Sad());
    lib.Add(Warmup());
    lib.Add(HeadLoop());
    // Without a "run" in the library, "happy-run" is left out and no error is raised here, so
    // locomotion must be added first.
    if (AnimationClipPtr run = lib.Find("run"))
        lib.Add(OverrideTracks(*run, ArmsUp(run->length), "happy-run"));
}

}  // namespace Gameplay::anim::clips
