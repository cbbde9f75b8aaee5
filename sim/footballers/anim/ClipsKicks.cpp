// Kicks with the right foot (shot, pass, cross), the jumping header and the
// overhead kick. Each meets the ball at its "Kick" event.
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

namespace {

// The left foot planted beside the ball, arms out for balance.
const KeyPose kPlant{{{Spine, {-4, 8, 0}},
                      {Chest, {0, 8, 0}},
                      {LeftUpperArm, {-20, 0, -45}},
                      {RightUpperArm, {20, 0, 30}},
                      {LeftLowerArm, {-30, 0, 0}},
                      {RightLowerArm, {-25, 0, 0}},
                      {LeftUpperLeg, {-18, 0, -3}},
                      {LeftLowerLeg, {22, 0, 0}},
                      {LeftFoot, {-4, 0, 0}},
                      {RightUpperLeg, {30, 0, 4}},
                      {RightLowerLeg, {65, 0, 0}},
                      {RightFoot, {30, 0, 0}}},
                     {}};

// Back near standing after the kick.
const KeyPose kRecover{{{Spine, {3, 0, 0}},
                        {LeftUpperArm, {0, 0, -12}},
                        {RightUpperArm, {0, 0, 12}},
                        {LeftLowerArm, {-15, 0, 0}},
                        {RightLowerArm, {-15, 0, 0}},
                        {LeftUpperLeg, {-10, 0, -3}},
                        {LeftLowerLeg, {16, 0, 0}},
                        {LeftFoot, {-6, 0, 0}},
                        {RightUpperLeg, {-14, 0, 3}},
                        {RightLowerLeg, {22, 0, 0}},
                        {RightFoot, {-8, 0, 0}}},
                       {}};

// A kick: plant, wind up, strike at 0.2 s, follow through, recover. It is
// back on both feet by 0.4 s, when a kicking footballer returns to running.
constexpr float kKickLength = 0.4f;

// Each of the three middle poses is laid over kPlant on its own, not over the pose before it, so a
// table lists only the bones that differ from the plant. An entry replaces the bone's whole
// rotation. A bone dropped from the next table goes back to its plant angle. The length must stay
// above 0.29, or the recovery key would fall before the follow-through.
AnimationClip Kick(const std::string& name, float length, const KeyPose& windUp, const KeyPose& strike,
                   const KeyPose& follow) {
    // The strike key and the "Kick" event share the time 0.2, so move both together or the foot
    // and the ball part company. kPlant's left leg adds up to -18 + 22 - 4 = 0, which keeps the
    // supporting sole level.
    return ClipFromKeyPoses(name, length, false,
                            GroundedKeys({{0, kPlant},
                                          {0.11f, Merge(kPlant, windUp)},
                                          {0.2f, Merge(kPlant, strike)},
                                          {0.29f, Merge(kPlant, follow)},
                                          {length, kRecover}},
                                         1),
                            {{0.2f, "Kick"}});
}

// The power comes from the thigh and knee together: between 0.11 s and 0.2 s the thigh goes from
// 45 to -35 while the knee opens from 100 to 35. Negative X swings a leg forward.
AnimationClip Shoot() {
    KeyPose windUp{{{Spine, {-8, 14, 0}},
                    {LeftUpperArm, {-30, 0, -65}},
                    {RightUpperArm, {30, 0, 35}},
                    {RightUpperLeg, {45, 0, 4}},
                    {RightLowerLeg, {100, 0, 0}},
                    {RightFoot, {40, 0, 0}}}};
    KeyPose strike{{{Spine, {10, -6, 0}},
                    {Chest, {4, -10, 0}},
                    {LeftUpperArm, {-45, 0, -70}},
                    {RightUpperArm, {35, 0, 40}},
                    {RightUpperLeg, {-35, 0, 0}},
                    {RightLowerLeg, {35, 0, 0}},
                    {RightFoot, {45, 0, 0}}}};
    // This follow-through also moves the supporting leg. Its angles add up to -8 + 15 + 20 = 27
    // instead of 0, so the heel lifts and the body rolls up on to the left toes.
    KeyPose follow{{{Spine, {-6, -12, 0}},
                    {Chest, {0, -10, 0}},
                    {LeftUpperArm, {-30, 0, -60}},
                    {RightUpperArm, {20, 0, 35}},
                    {LeftUpperLeg, {-8, 0, -3}},
                    {LeftLowerLeg, {15, 0, 0}},
                    {LeftFoot, {20, 0, 0}},
                    {RightUpperLeg, {-85, 0, -4}},
                    {RightLowerLeg, {15, 0, 0}},
                    {RightFoot, {35, 0, 0}}}};
    return Kick("shoot", kKickLength, windUp, strike, follow);
}

AnimationClip Pass() {
    // Side-foot: the kicking leg turned out so the inside of the foot meets the ball.
    KeyPose windUp{{{LeftUpperArm, {-10, 0, -35}},
                    {RightUpperLeg, {25, 35, 4}},
                    {RightLowerLeg, {40, 0, 0}},
                    {RightFoot, {0, 0, 0}}}};
    // The left arm is named only in the wind-up, so here it returns from {-10, 0, -35} to the
    // plant's {-20, 0, -45}. The thigh keeps its turn of 35 from the wind-up through contact, so
    // the foot does not twist as it meets the ball.
    KeyPose strike{{{Spine, {6, -4, 0}},
                    {RightUpperLeg, {-25, 35, 2}},
                    {RightLowerLeg, {12, 0, 0}},
                    {RightFoot, {-5, 0, 0}}}};
    // The thigh ends at -45, a swing of 70 degrees from the wind-up against 130 for the shot,
    // which makes the pass look softer although both take the same time.
    KeyPose follow{{{Spine, {2, -6, 0}},
                    {RightUpperLeg, {-45, 30, 0}},
                    {RightLowerLeg, {15, 0, 0}},
                    {RightFoot, {-5, 0, 0}}}};
    return Kick("pass", kKickLength, windUp, strike, follow);
}

AnimationClip Cross() {
    // Leaning back to loft it, the leg swinging across the body.
    KeyPose windUp{{{Spine, {-10, 18, 0}},
                    {LeftUpperArm, {-20, 0, -80}},
                    {RightUpperArm, {25, 0, 45}},
                    {RightUpperLeg, {50, 0, 6}},
                    {RightLowerLeg, {95, 0, 0}},
                    {RightFoot, {35, 0, 0}}}};
    // The spine stays at -12 here, where the shot bends forward to 10; that sign is what separates
    // a lofted ball from a driven one.
    KeyPose strike{{{Spine, {-12, -8, 0}},
                    {LeftUpperArm, {-25, 0, -85}},
                    {RightUpperArm, {20, 0, 50}},
                    {RightUpperLeg, {-40, -10, -4}},
                    {RightLowerLeg, {30, 0, 0}},
                    {RightFoot, {30, 0, 0}}}};
    // The swing across the body is spread over the keys: the thigh's Y goes 0, -10, -25 and its Z
    // 6, -4, -15, while the spine turns from 18 to -20.
    KeyPose follow{{{Spine, {-14, -20, 0}},
                    {Chest, {0, -12, 0}},
                    {LeftUpperArm, {-20, 0, -70}},
                    {RightUpperArm, {10, 0, 45}},
                    {RightUpperLeg, {-95, -25, -15}},
                    {RightLowerLeg, {20, 0, 0}},
                    {RightFoot, {30, 0, 0}}}};
    return Kick("cross", kKickLength, windUp, strike, follow);
}

// The jump has its own timeline instead of using Kick(), since both feet leave the ground and
// contact comes at the top of the leap, at 0.5 s.
AnimationClip Header() {
    // Used for both take-off and landing. Each leg adds up to -45 + 80 - 35 = 0, so the soles stay
    // flat; change one of the three angles and another must make up for it.
    KeyPose crouch{{{Spine, {18, 0, 0}},
                    {Neck, {-15, 0, 0}},
                    {LeftUpperArm, {40, 0, -10}},
                    {RightUpperArm, {40, 0, 10}},
                    {LeftLowerArm, {-20, 0, 0}},
                    {RightLowerArm, {-20, 0, 0}},
                    {LeftUpperLeg, {-45, 0, -4}},
                    {RightUpperLeg, {-45, 0, 4}},
                    {LeftLowerLeg, {80, 0, 0}},
                    {RightLowerLeg, {80, 0, 0}},
                    {LeftFoot, {-35, 0, 0}},
                    {RightFoot, {-35, 0, 0}}}};
    // The upper body is drawn back like a bow: spine, chest, neck and head add up to -45 degrees,
    // and the nod brings them to +50 only 0.1 s later.
    KeyPose rise{{{Spine, {-14, 0, 0}},
                  {Chest, {-6, 0, 0}},
                  {Neck, {-15, 0, 0}},
                  {Head, {-10, 0, 0}},
                  {LeftUpperArm, {-70, 0, -25}},
                  {RightUpperArm, {-70, 0, 25}},
                  {LeftLowerArm, {-30, 0, 0}},
                  {RightLowerArm, {-30, 0, 0}},
                  {LeftUpperLeg, {-5, 0, -4}},
                  {RightUpperLeg, {10, 0, 4}},
                  {LeftLowerLeg, {25, 0, 0}},
                  {RightLowerLeg, {55, 0, 0}},
                  {LeftFoot, {35, 0, 0}},
                  {RightFoot, {35, 0, 0}}},
                 {0, 0.45f, 0}};
    // Forearms, shins and feet are kept from the rise, so the force seems to come from the trunk
    // and neck.
    KeyPose nod = Merge(rise, {{{Spine, {16, 0, 0}},
                                {Chest, {8, 0, 0}},
                                {Neck, {12, 0, 0}},
                                {Head, {14, 0, 0}},
                                {LeftUpperArm, {-35, 0, -35}},
                                {RightUpperArm, {-35, 0, 35}},
                                {LeftUpperLeg, {-20, 0, -4}},
                                {RightUpperLeg, {5, 0, 4}}}});
    // The overlay gives no hip height, so it is set by hand. 0.5 is the highest point of the jump
    // and falls on the contact key.
    nod.hips = {0, 0.5f, 0};
    // The feet change from -35 to 20 so that the toes reach for the ground before the crouch takes
    // the landing.
    KeyPose fall = Merge(crouch, {{{Spine, {8, 0, 0}},
                                   {Neck, {0, 0, 0}},
                                   {LeftUpperArm, {-20, 0, -30}},
                                   {RightUpperArm, {-20, 0, 30}},
                                   {LeftUpperLeg, {-20, 0, -4}},
                                   {RightUpperLeg, {-20, 0, 4}},
                                   {LeftLowerLeg, {35, 0, 0}},
                                   {RightLowerLeg, {35, 0, 0}},
                                   {LeftFoot, {20, 0, 0}},
                                   {RightFoot, {20, 0, 0}}}});
    fall.hips = {0, 0.2f, 0};
    // Only the poses with a foot on the ground go through Grounded(). The three in the air keep
    // the hip heights written in them; grounding those without a lift would pull the jump back
    // down.
    return ClipFromKeyPoses("header", 1.0f, false,
                            {{0, Grounded(kRecover)},
                             {0.22f, Grounded(crouch)},
                             {0.4f, rise},
                             {0.5f, nod},
                             {0.68f, fall},
                             {0.82f, Grounded(crouch)},
                             {1.0f, Grounded(kRecover)}},
                            {{0.5f, "Kick"}});
}

// The turn of the whole body is carried by the Hips: -30, -75, -112, then back through -90 and
// -35. Leg angles add to it, so a change to a Hips angle also changes where the legs point.
AnimationClip Flip() {
    // Up, over on to the back with the right leg scissoring over the head,
    // down on the ground, and up again.
    KeyPose lookUp = Merge(kRecover, {{{Neck, {-15, 0, 0}}, {Head, {-15, 0, 0}}}});
    KeyPose jump{{{Hips, {-30, 0, 0}},
                  {Neck, {-10, 0, 0}},
                  {LeftUpperArm, {0, 0, -70}},
                  {RightUpperArm, {0, 0, 70}},
                  {LeftUpperLeg, {-65, 0, -4}},
                  {LeftLowerLeg, {60, 0, 0}},
                  {RightUpperLeg, {0, 0, 4}},
                  {RightLowerLeg, {25, 0, 0}},
                  {RightFoot, {30, 0, 0}}},
                 {0, 0.3f, 0}};
    // The left leg swings up first; then the legs scissor, the right one
    // kicking straight up over the head while the left drops.
    KeyPose over{{{Hips, {-75, 0, 0}},
                  {Neck, {-10, 0, 0}},
                  {LeftUpperArm, {15, 0, -80}},
                  {RightUpperArm, {15, 0, 80}},
                  {LeftUpperLeg, {-80, 0, -4}},
                  {LeftLowerLeg, {30, 0, 0}},
                  {RightUpperLeg, {-20, 0, 4}},
                  {RightLowerLeg, {50, 0, 0}},
                  {RightFoot, {30, 0, 0}}},
                 {0, 0.6f, 0}};
    // The kicking leg adds up to -112 - 70 + 5 = -177, about half a turn from hanging down, so it
    // points straight up. The left thigh drops from -80 to 40 at the same time, which makes the
    // scissor. The hips are already sinking, from 0.6 to 0.5.
    KeyPose strike{{{Hips, {-112, 0, 0}},
                    {Neck, {10, 0, 0}},
                    {Head, {10, 0, 0}},
                    {LeftUpperArm, {20, 0, -75}},
                    {RightUpperArm, {20, 0, 75}},
                    {LeftUpperLeg, {40, 0, -4}},
                    {LeftLowerLeg, {40, 0, 0}},
                    {RightUpperLeg, {-70, 0, 4}},
                    {RightLowerLeg, {5, 0, 0}},
                    {RightFoot, {35, 0, 0}}},
                   {0, 0.5f, 0}};
    // At -90 the trunk lies flat, and the neck's 15 lifts the head off the grass. The hip height
    // is left at zero because grounding works it out.
    KeyPose onBack{{{Hips, {-90, 0, 0}},
                    {Neck, {15, 0, 0}},
                    {LeftUpperArm, {0, 0, -60}},
                    {RightUpperArm, {0, 0, 60}},
                    {LeftLowerArm, {-10, 0, 0}},
                    {RightLowerArm, {-10, 0, 0}},
                    {LeftUpperLeg, {-20, 0, -6}},
                    {LeftLowerLeg, {40, 0, 0}},
                    {RightUpperLeg, {-30, 0, 6}},
                    {RightLowerLeg, {30, 0, 0}}},
                   {}};
    // The left shin comes out nearly upright, -35 - 70 + 110 = 5, so that foot is ready to take
    // the weight. The arms reach back to prop up the trunk.
    KeyPose sitUp{{{Hips, {-35, 0, 0}},
                   {Spine, {15, 0, 0}},
                   {LeftUpperArm, {50, 0, -20}},
                   {RightUpperArm, {50, 0, 20}},
                   {LeftUpperLeg, {-70, 0, -6}},
                   {LeftLowerLeg, {110, 0, 0}},
                   {RightUpperLeg, {-60, 0, 6}},
                   {RightLowerLeg, {60, 0, 0}}},
                  {}};
    // Both soles are level again, -50 + 85 - 35 = 0, before the legs straighten.
    KeyPose crouch{{{Spine, {25, 0, 0}},
                    {LeftUpperArm, {-10, 0, -15}},
                    {RightUpperArm, {-10, 0, 15}},
                    {LeftUpperLeg, {-50, 0, -6}},
                    {LeftLowerLeg, {85, 0, 0}},
                    {LeftFoot, {-35, 0, 0}},
                    {RightUpperLeg, {-50, 0, 6}},
                    {RightLowerLeg, {85, 0, 0}},
                    {RightFoot, {-35, 0, 0}}}};
    // The flight keys keep their own heights. The key at 0.95 s eases the landing: 60% of the way
    // from strike to onBack puts the Hips at about -99, with a lift of 0.15 above the ground.
    std::vector<PoseKey> keys = {{0, Grounded(lookUp)},
                                 {0.25f, jump},
                                 {0.55f, over},
                                 {0.8f, strike},
                                 {0.95f, Grounded(LerpPose(strike, onBack, 0.6f), 0.15f)}};
    // The ground part is grounded separately and appended, so its first time must come after 0.95
    // for the keys to stay in order. Giving onBack twice holds him down from 1.05 s to 1.3 s.
    for (const PoseKey& k :
         GroundedKeys({{1.05f, onBack}, {1.3f, onBack}, {1.5f, sitUp}, {1.68f, crouch}, {1.8f, kRecover}}, 2))
        keys.push_back(k);
    // The length equals the last key's time, and the event shares 0.8 with the strike key.
    return ClipFromKeyPoses("flip", 1.8f, false, keys, {{0.8f, "Kick"}});
}

}  // namespace

// These clips read nothing from the library, so their order is free. The names are what the
// controllers' states look up, so a renamed clip must be renamed there too.
void AddKicks(ClipLibrary& lib) {
    lib.Add(Shoot());
    lib.Add(Pass());
    lib.Add(Cross());
    lib.Add(Header());
    lib.Add(Flip());
}

}  // namespace Gameplay::anim::clips
