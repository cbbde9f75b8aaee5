// The goalkeeper's hands: catching a ball into both hands, rolling it out
// underarm and kicking it out of the hands.
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

namespace {

// Standing with the ball held in both hands in front of the chest.
const KeyPose kHolding{{{Spine, {4, 0, 0}},
                        {LeftUpperArm, {-38, 0, 8}},
                        {RightUpperArm, {-38, 0, -8}},
                        {LeftLowerArm, {-78, 0, 0}},
                        {RightLowerArm, {-78, 0, 0}},
                        {LeftHand, {0, 0, 20}},
                        {RightHand, {0, 0, -20}},
                        {LeftUpperLeg, {-8, 0, -4}},
                        {LeftLowerLeg, {14, 0, 0}},
                        {LeftFoot, {-6, 0, 0}},
                        {RightUpperLeg, {-8, 0, 4}},
                        {RightLowerLeg, {14, 0, 0}},
                        {RightFoot, {-6, 0, 0}}},
                       {}};

// Begins with the arms already out, since the ball is arriving, and ends in the holding pose from
// which the throw and the kick start.
AnimationClip Catch() {
    // The arms are almost level and nearly straight: 12 - 80 - 15 puts the forearms at -83
    // degrees, where -90 would point straight ahead. The knees give but the soles stay level, -25
    // + 40 - 15 = 0.
    KeyPose reach = Merge(kHolding, {{{Spine, {12, 0, 0}},
                                      {LeftUpperArm, {-80, 0, 10}},
                                      {RightUpperArm, {-80, 0, -10}},
                                      {LeftLowerArm, {-15, 0, 0}},
                                      {RightLowerArm, {-15, 0, 0}},
                                      {LeftUpperLeg, {-25, 0, -8}},
                                      {LeftLowerLeg, {40, 0, 0}},
                                      {LeftFoot, {-15, 0, 0}},
                                      {RightUpperLeg, {-25, 0, 8}},
                                      {RightLowerLeg, {40, 0, 0}},
                                      {RightFoot, {-15, 0, 0}}}});
    // Based on the holding pose and not on reach, so the legs straighten while the ball is drawn
    // in. The elbows close to -100, past the final -78, and then ease out to it.
    KeyPose hug = Merge(kHolding, {{{Spine, {18, 0, 0}},
                                    {Neck, {10, 0, 0}},
                                    {LeftUpperArm, {-25, 0, 12}},
                                    {RightUpperArm, {-25, 0, -12}},
                                    {LeftLowerArm, {-100, 0, 0}},
                                    {RightLowerArm, {-100, 0, 0}}}});
    // Reach is keyed twice to keep the hands out for the first 0.12 s; otherwise they would start
    // closing at once.
    return ClipFromKeyPoses("catch", 0.45f, false,
                            GroundedKeys({{0, reach}, {0.12f, reach}, {0.28f, hug}, {0.45f, kHolding}}, 1));
}

// Starts from the holding pose, so it fits after a catch, and ends in the plain standing pose
// because the hands are then empty.
AnimationClip Throw() {
    // Rolled out underarm with the right hand, stepping into it with the left
    // foot; upright again by 0.4 s, when the goalkeeper returns to running.
    KeyPose back = Merge(kHolding, {{{Spine, {18, 10, 0}},
                                     {LeftUpperArm, {-50, 0, -25}},
                                     {LeftLowerArm, {-30, 0, 0}},
                                     {LeftHand, {0, 0, 0}},
                                     {RightUpperArm, {60, 0, 10}},
                                     {RightLowerArm, {-10, 0, 0}},
                                     {RightHand, {0, 0, 0}},
                                     {LeftUpperLeg, {-35, 0, -4}},
                                     {LeftLowerLeg, {35, 0, 0}},
                                     {LeftFoot, {0, 0, 0}},
                                     {RightUpperLeg, {15, 0, 4}},
                                     {RightLowerLeg, {30, 0, 0}},
                                     {RightFoot, {10, 0, 0}}}});
    // The right arm swings from 60 behind to -45 in front, 105 degrees within 0.1 s. The weight is
    // on the left foot, flat at -50 + 70 - 20 = 0, while the right one trails on its toes. The
    // hands stay straight, as set in back.
    KeyPose release = Merge(back, {{{Spine, {32, -8, 0}},
                                    {LeftUpperArm, {-20, 0, -45}},
                                    {RightUpperArm, {-45, 0, 5}},
                                    {RightLowerArm, {-5, 0, 0}},
                                    {LeftUpperLeg, {-50, 0, -4}},
                                    {LeftLowerLeg, {70, 0, 0}},
                                    {LeftFoot, {-20, 0, 0}},
                                    {RightUpperLeg, {20, 0, 4}},
                                    {RightLowerLeg, {60, 0, 0}},
                                    {RightFoot, {30, 0, 0}}}});
    // Built on release, so the legs hold still while the arm swings on to -95 after the ball has
    // gone.
    KeyPose follow =
        Merge(release, {{{Spine, {20, -12, 0}}, {RightUpperArm, {-95, 0, 5}}, {RightLowerArm, {-15, 0, 0}}}});
    // The "Kick" event at 0.2 falls on the release key. Retiming one means retiming the other, or
    // the event no longer matches the moment the hand lets go.
    return ClipFromKeyPoses(
        "throw", 0.4f, false,
        GroundedKeys({{0, kHolding}, {0.1f, back}, {0.2f, release}, {0.28f, follow}, {0.4f, StandingPose()}},
                     1),
        {{0.2f, "Kick"}});
}

// Drop also winds up the kick: the right thigh goes back to 30 with the knee bent to 75 while the
// left hand lowers the ball.
AnimationClip KeeperKick() {
    // Out of the hands: the ball dropped from the left hand, kicked on the volley.
    KeyPose drop = Merge(kHolding, {{{Spine, {0, 8, 0}},
                                     {LeftUpperArm, {-70, 0, -10}},
                                     {LeftLowerArm, {-10, 0, 0}},
                                     {LeftHand, {0, 0, 0}},
                                     {RightUpperArm, {20, 0, 45}},
                                     {RightLowerArm, {-20, 0, 0}},
                                     {RightHand, {0, 0, 0}},
                                     {RightUpperLeg, {30, 0, 4}},
                                     {RightLowerLeg, {75, 0, 0}},
                                     {RightFoot, {30, 0, 0}}}});
    // The thigh whips from 30 to -75 as the knee opens from 75 to 20, so the foot meets the ball
    // ahead of the body. The left arm swings out and the trunk leans back to balance the leg.
    KeyPose strike = Merge(drop, {{{Spine, {-12, -6, 0}},
                                   {LeftUpperArm, {-40, 0, -45}},
                                   {RightUpperArm, {30, 0, 50}},
                                   {RightUpperLeg, {-75, 0, 2}},
                                   {RightLowerLeg, {20, 0, 0}},
                                   {RightFoot, {40, 0, 0}}}});
    // The leg carries on up to -105. The standing leg was level at -8 + 14 - 6; with its foot now
    // at 20 the sum is 26, which lifts the goalkeeper on to the toes.
    KeyPose follow = Merge(strike, {{{Spine, {-16, -8, 0}},
                                     {RightUpperLeg, {-105, 0, 0}},
                                     {RightLowerLeg, {10, 0, 0}},
                                     {LeftFoot, {20, 0, 0}}}});
    // The event sits on the strike key at 0.3 and must move with it. It has the same name as the
    // one in Throw, so a listener can't tell the two apart by name.
    return ClipFromKeyPoses(
        "keeper-kick", 0.7f, false,
        GroundedKeys({{0, kHolding}, {0.15f, drop}, {0.3f, strike}, {0.45f, follow}, {0.7f, StandingPose()}},
                     1),
        {{0.3f, "Kick"}});
}

}  // namespace

// Adds the three clips under the names "catch", "throw" and "keeper-kick"; code that looks them up
// in the library has to use exactly these.
void AddKeeper(ClipLibrary& lib) {
    lib.Add(Catch());
    lib.Add(Throw());
    lib.Add(KeeperKick());
}

}  // namespace Gameplay::anim::clips
