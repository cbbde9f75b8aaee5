// Moves that go to ground or brake hard: the stop, the slide tackle, falling
// when tackled and getting up, and the goalkeeper's dives. Most keys are
// grounded (see Grounded), so a body lying down rests on the pitch.
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

namespace {

// The low point on the way back to standing, used by the tackle and the get-up and as the base of
// the dive's kneel. Its soles stay level: -50 + 85 - 35 = 0.
const KeyPose kCrouch{{{Spine, {25, 0, 0}},
                       {LeftUpperArm, {-15, 0, -15}},
                       {RightUpperArm, {-15, 0, 15}},
                       {LeftLowerArm, {-30, 0, 0}},
                       {RightLowerArm, {-30, 0, 0}},
                       {LeftUpperLeg, {-50, 0, -6}},
                       {LeftLowerLeg, {85, 0, 0}},
                       {LeftFoot, {-35, 0, 0}},
                       {RightUpperLeg, {-50, 0, 6}},
                       {RightLowerLeg, {85, 0, 0}},
                       {RightFoot, {-35, 0, 0}}},
                      {}};

// Lying face down after a fall, head turned to one side.
const KeyPose kFaceDown{{{Hips, {88, 0, 0}},
                         {Neck, {-25, 0, 0}},
                         {Head, {0, 40, 0}},
                         {LeftUpperArm, {-150, 0, -25}},
                         {RightUpperArm, {-140, 0, 30}},
                         {LeftLowerArm, {-40, 0, 0}},
                         {RightLowerArm, {-50, 0, 0}},
                         {LeftUpperLeg, {-5, 0, -6}},
                         {LeftLowerLeg, {25, 0, 0}},
                         {LeftFoot, {70, 0, 0}},
                         {RightUpperLeg, {0, 0, 8}},
                         {RightLowerLeg, {15, 0, 0}},
                         {RightFoot, {75, 0, 0}}},
                        {}};

// Keeps the second argument of GroundedKeys in one place, so all clips of this group are grounded
// alike. The goalkeeper's hand clips pass 1 instead.
std::vector<PoseKey> GroundAll(const std::vector<PoseKey>& keys) { return GroundedKeys(keys, 2); }

// Opens directly in the braking pose rather than in a standing one, so the lean back shows from
// the first frame.
AnimationClip Stop() {
    // The spine's -12 leans the body back against the run. The right leg reaches ahead with its
    // toes up, -40 + 20 - 15 = -35, so the heel meets the pitch first, while the left trails on
    // its toes, 15 + 45 - 20 = 40.
    KeyPose brake{{{Spine, {-12, 0, 0}},
                   {Neck, {8, 0, 0}},
                   {LeftUpperArm, {-30, 0, -35}},
                   {RightUpperArm, {-30, 0, 35}},
                   {LeftLowerArm, {-30, 0, 0}},
                   {RightLowerArm, {-30, 0, 0}},
                   {LeftUpperLeg, {15, 0, -3}},
                   {LeftLowerLeg, {45, 0, 0}},
                   {LeftFoot, {-20, 0, 0}},
                   {RightUpperLeg, {-40, 0, 3}},
                   {RightLowerLeg, {20, 0, 0}},
                   {RightFoot, {-15, 0, 0}}}};
    // Merge replaces the bones listed and keeps the others, so arms, neck and feet stay as in
    // brake. The unchanged foot angles now give tilts of -25 + 25 - 15 = -15 on the right and 5 +
    // 35 - 20 = 20 on the left, about halfway to level.
    KeyPose settle = Merge(brake, {{{Spine, {-4, 0, 0}},
                                    {LeftUpperLeg, {5, 0, -3}},
                                    {LeftLowerLeg, {35, 0, 0}},
                                    {RightUpperLeg, {-25, 0, 3}},
                                    {RightLowerLeg, {25, 0, 0}}}});
    // The last key's time equals the clip length, 0.3; lengthening the clip means moving both.
    return ClipFromKeyPoses("stop", 0.3f, false,
                            GroundAll({{0, brake}, {0.15f, settle}, {0.3f, StandingPose()}}));
}

// Goes down, slides and gets up again within one clip, starting and ending in the standing pose,
// so no separate get-up has to follow it.
AnimationClip Tackle() {
    // Sitting down on the pitch, the right leg stretched out at the ball a
    // little off the ground, the left knee up, the left hand trailing behind.
    KeyPose drop{{{Hips, {-35, 0, 0}},
                  {Spine, {15, 0, 0}},
                  {LeftUpperArm, {45, 0, -35}},
                  {RightUpperArm, {-40, 0, 50}},
                  {LeftUpperLeg, {-40, 0, -8}},
                  {LeftLowerLeg, {90, 0, 0}},
                  {LeftFoot, {-10, 0, 0}},
                  {RightUpperLeg, {-55, 0, 6}},
                  {RightLowerLeg, {10, 0, 0}},
                  {RightFoot, {20, 0, 0}}}};
    // Leg angles add to the tilt of the hips: -55 - 45 + 5 = -95 puts the right shin about 5
    // degrees above level. The spine's 22 folds the trunk forward again, so it leans back by only
    // 33 and not 55.
    KeyPose slide{{{Hips, {-55, 0, 8}},
                   {Spine, {22, 0, -6}},
                   {Neck, {10, 0, 0}},
                   {LeftUpperArm, {55, 0, -35}},
                   {RightUpperArm, {-60, 0, 60}},
                   {LeftLowerArm, {-10, 0, 0}},
                   {RightLowerArm, {-40, 0, 0}},
                   {LeftUpperLeg, {-75, 0, -10}},
                   {LeftLowerLeg, {95, 0, 0}},
                   {LeftFoot, {-15, 0, 0}},
                   {RightUpperLeg, {-45, 0, 6}},
                   {RightLowerLeg, {5, 0, 0}},
                   {RightFoot, {30, 0, 0}}}};
    // Rolling forward on to the left foot, the right foot planted ahead.
    KeyPose rise{{{Hips, {-10, 0, 0}},
                  {Spine, {35, 0, 0}},
                  {LeftUpperArm, {20, 0, -30}},
                  {RightUpperArm, {-30, 0, 30}},
                  {LeftUpperLeg, {-80, 0, -8}},
                  {LeftLowerLeg, {120, 0, 0}},
                  {LeftFoot, {-30, 0, 0}},
                  {RightUpperLeg, {-60, 0, 6}},
                  {RightLowerLeg, {60, 0, 0}},
                  {RightFoot, {-10, 0, 0}}}};
    // The slide pose is keyed at both 0.25 and 0.5, which holds it for a quarter of a second. With
    // one key the body would start rising as soon as it was down. The crouch at 0.85 takes it from
    // the planted feet to upright.
    return ClipFromKeyPoses("tackle", 1.0f, false,
                            GroundAll({{0, StandingPose()},
                                       {0.12f, drop},
                                       {0.25f, slide},
                                       {0.5f, slide},
                                       {0.68f, rise},
                                       {0.85f, kCrouch},
                                       {1.0f, StandingPose()}}));
}

// Ends lying down, not standing: its last key is the pose GetUp begins with, so the two join
// without a jump when played in turn. A change to the face-down pose reaches both.
AnimationClip Fall() {
    // Tripped: stumbles, pitches forward on to the hands and lies still.
    KeyPose stumble{{{Spine, {20, 0, 0}},
                     {Neck, {-15, 0, 0}},
                     {LeftUpperArm, {-60, 0, -60}},
                     {RightUpperArm, {-70, 0, 55}},
                     {LeftLowerArm, {-30, 0, 0}},
                     {RightLowerArm, {-30, 0, 0}},
                     {LeftUpperLeg, {-25, 0, -3}},
                     {LeftLowerLeg, {30, 0, 0}},
                     {RightUpperLeg, {30, 0, 3}},
                     {RightLowerLeg, {60, 0, 0}},
                     {RightFoot, {30, 0, 0}}}};
    // The arms lead the body to the ground: hips 50 plus spine 10 minus 120 leaves the left upper
    // arm 60 degrees forward of straight down, ready to meet the pitch before the chest does.
    KeyPose pitch{{{Hips, {50, 0, 0}},
                   {Spine, {10, 0, 0}},
                   {Neck, {-30, 0, 0}},
                   {LeftUpperArm, {-120, 0, -25}},
                   {RightUpperArm, {-115, 0, 25}},
                   {LeftLowerArm, {-20, 0, 0}},
                   {RightLowerArm, {-20, 0, 0}},
                   {LeftUpperLeg, {10, 0, -3}},
                   {LeftLowerLeg, {30, 0, 0}},
                   {RightUpperLeg, {25, 0, 3}},
                   {RightLowerLeg, {50, 0, 0}},
                   {RightFoot, {30, 0, 0}}}};
    // Only the forearms differ from the face-down pose, -40 to -60 and -50 to -65. Passing through
    // this at 0.8 and back again gives the lying body a slight movement instead of a frozen one.
    KeyPose settled = Merge(kFaceDown, {{{LeftLowerArm, {-60, 0, 0}}, {RightLowerArm, {-65, 0, 0}}}});
    // The body is down by 0.45; the remaining 0.75 s is the time spent on the ground.
    return ClipFromKeyPoses("fall", 1.2f, false,
                            GroundAll({{0, StandingPose()},
                                       {0.15f, stumble},
                                       {0.32f, pitch},
                                       {0.45f, kFaceDown},
                                       {0.8f, settled},
                                       {1.2f, kFaceDown}}));
}

// Works up from the pitch in stages: hands, one knee, crouch, upright. It expects the body to be
// face down already, as Fall leaves it.
AnimationClip GetUp() {
    // Hips 65 and upper arms -75 leave the arms within 10 degrees of vertical, and the elbows are
    // almost straight, so the hands prop up the chest. The left knee is already drawn in for the
    // kneel that follows.
    KeyPose pushUp{{{Hips, {65, 0, 0}},
                    {Neck, {-30, 0, 0}},
                    {LeftUpperArm, {-75, 0, -12}},
                    {RightUpperArm, {-75, 0, 12}},
                    {LeftLowerArm, {-5, 0, 0}},
                    {RightLowerArm, {-5, 0, 0}},
                    {LeftUpperLeg, {-60, 0, -6}},
                    {LeftLowerLeg, {110, 0, 0}},
                    {LeftFoot, {30, 0, 0}},
                    {RightUpperLeg, {-20, 0, 6}},
                    {RightLowerLeg, {60, 0, 0}},
                    {RightFoot, {30, 0, 0}}}};
    // Down on the left knee, whose shin lies nearly level behind it at 10 - 5 + 95 = 100 degrees.
    // The right foot is planted flat in front, 10 - 95 + 95 - 10 = 0, ready to take the weight.
    KeyPose kneel{{{Hips, {10, 0, 0}},
                   {Spine, {20, 0, 0}},
                   {LeftUpperArm, {-10, 0, -15}},
                   {RightUpperArm, {-45, 0, 10}},
                   {LeftLowerArm, {-20, 0, 0}},
                   {RightLowerArm, {-40, 0, 0}},
                   {LeftUpperLeg, {-5, 0, -6}},
                   {LeftLowerLeg, {95, 0, 0}},
                   {LeftFoot, {30, 0, 0}},
                   {RightUpperLeg, {-95, 0, 6}},
                   {RightLowerLeg, {95, 0, 0}},
                   {RightFoot, {-10, 0, 0}}}};
    return ClipFromKeyPoses(
        "get-up", 0.8f, false,
        GroundAll(
            {{0, kFaceDown}, {0.25f, pushUp}, {0.5f, kneel}, {0.66f, kCrouch}, {0.8f, StandingPose()}}));
}

// Dive to the goalkeeper's right: load, fly stretched out with both hands
// reaching, land on the right side and come back to the ready stance. The
// dive to the left is its mirror image.
std::vector<PoseKey> DiveRightKeys() {
    // Both the first and the last key, so a dive leaves the waiting stance and returns to it.
    const KeyPose& ready = KeeperReadyPose();
    // Sinks and leans 12 degrees towards the dive before the push-off. The knees bend further, yet
    // the soles stay level in pitch: -45 + 75 - 30 = 0 on the left and -40 + 70 - 30 = 0 on the
    // right.
    KeyPose load = Merge(ready, {{{Hips, {0, 0, -12}},
                                  {Spine, {20, 0, 0}},
                                  {LeftUpperArm, {-10, 0, -20}},
                                  {RightUpperArm, {-10, 0, 40}},
                                  {LeftUpperLeg, {-45, 0, -15}},
                                  {RightUpperLeg, {-40, 0, 20}},
                                  {LeftLowerLeg, {75, 0, 0}},
                                  {RightLowerLeg, {70, 0, 0}},
                                  {LeftFoot, {-30, 0, 20}},
                                  {RightFoot, {-30, 0, -10}}}});
    // The hips roll 80 degrees, so the body is almost level, and arms raised by 165 and 170
    // degrees reach on past the head along the same line. This is the one key of the dive with a
    // hips offset, 0.45 upwards, for the flight.
    KeyPose fly{{{Hips, {0, 0, -80}},
                 {Spine, {0, 0, 5}},
                 {Neck, {0, 0, -10}},
                 {LeftUpperArm, {-10, 0, -165}},
                 {RightUpperArm, {-10, 0, 170}},
                 {LeftLowerArm, {-10, 0, 0}},
                 {RightLowerArm, {-10, 0, 0}},
                 {LeftUpperLeg, {-10, 0, 5}},
                 {LeftLowerLeg, {20, 0, 0}},
                 {LeftFoot, {20, 0, 0}},
                 {RightUpperLeg, {-5, 0, 8}},
                 {RightLowerLeg, {10, 0, 0}},
                 {RightFoot, {20, 0, 0}}},
                {0, 0.45f, 0}};
    // Rolls the last few degrees on to the side, -80 to -88, while elbows and left knee give a
    // little with the landing.
    KeyPose land = Merge(fly, {{{Hips, {0, 0, -88}},
                                {LeftUpperArm, {-20, 0, -150}},
                                {RightUpperArm, {-25, 0, 160}},
                                {LeftLowerArm, {-30, 0, 0}},
                                {RightLowerArm, {-30, 0, 0}},
                                {LeftUpperLeg, {-30, 0, 5}},
                                {LeftLowerLeg, {50, 0, 0}}}});
    // Merge carried over the 0.45 lift from fly. It is cleared before gather is derived from this
    // pose, or both would keep the body in the air.
    land.hips = {};
    // Arms and knees are pulled in while the body is still on its side, so that the roll up to the
    // kneel starts from a compact shape.
    KeyPose gather = Merge(land, {{{Hips, {20, 0, -75}},
                                   {LeftUpperArm, {-60, 0, -40}},
                                   {RightUpperArm, {-60, 0, 40}},
                                   {LeftLowerArm, {-80, 0, 0}},
                                   {RightLowerArm, {-80, 0, 0}},
                                   {LeftUpperLeg, {-70, 0, 5}},
                                   {LeftLowerLeg, {90, 0, 0}},
                                   {RightUpperLeg, {-50, 0, 8}},
                                   {RightLowerLeg, {80, 0, 0}}}});
    // The crouch still tilted to the landing side: hips -25 with the spine bending 10 back leaves
    // the trunk 15 degrees off upright.
    KeyPose kneel = Merge(kCrouch, {{{Hips, {0, 0, -25}}, {Spine, {20, 0, 10}}}});
    // Times must rise and end at the 1.2 that Dive gives as the clip length. Land appears twice,
    // so the goalkeeper stays down from 0.6 to 0.8.
    return {{0, ready},   {0.18f, load},   {0.4f, fly},    {0.6f, land},
            {0.8f, land}, {0.95f, gather}, {1.08f, kneel}, {1.2f, ready}};
}

// Mirrors the poses and leaves the times alone, so both sides reach full stretch at 0.4. Mirroring
// comes before grounding, which therefore works on the poses really played. The name and the side
// are independent arguments, and the caller has to pair them correctly.
AnimationClip Dive(const std::string& name, bool right) {
    std::vector<PoseKey> keys = DiveRightKeys();
    if (!right)
        for (PoseKey& k : keys) k.pose = Mirror(k.pose);
    return ClipFromKeyPoses(name, 1.2f, false, GroundAll(std::move(keys)));
}

}  // namespace

// Builds each clip and adds it to the library. The clip names have no "-1" ending, unlike the
// animator states in AnimNames.h, so the two sets of names can't be swapped for each other.
void AddGround(ClipLibrary& lib) {
    lib.Add(Stop());
    lib.Add(Tackle());
    lib.Add(Fall());
    lib.Add(GetUp());
    lib.Add(Dive("dive-right", true));
    lib.Add(Dive("dive-left", false));
}

}  // namespace Gameplay::anim::clips
