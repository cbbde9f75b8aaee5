// The key poses shared by the clip tables.
#include "footballers/anim/ClipTables.h"

namespace Gameplay::anim::clips {

using namespace engine;
using enum HumanBone;

// Built on the first call and returned by reference from then on, so the clips that end here share
// the same angles. The leg pitches cancel, -8 + 14 - 6 = 0, which keeps the soles level although
// the knees are bent; change one and another must make up for it.
const KeyPose& StandingPose() {
    static const KeyPose pose{{{Spine, {3, 0, 0}},
                               {LeftUpperArm, {0, 0, -10}},
                               {RightUpperArm, {0, 0, 10}},
                               {LeftLowerArm, {-15, 0, 0}},
                               {RightLowerArm, {-15, 0, 0}},
                               {LeftUpperLeg, {-8, 0, -3}},
                               {LeftLowerLeg, {14, 0, 0}},
                               {LeftFoot, {-6, 0, 0}},
                               {RightUpperLeg, {-8, 0, 3}},
                               {RightLowerLeg, {14, 0, 0}},
                               {RightFoot, {-6, 0, 0}}},
                              {}};
    return pose;
}

// The deeper knee bend balances in the same way, -30 + 50 - 20 = 0, and each foot's sideways 12
// undoes that of its thigh, so the wide stance keeps level soles. The neck's -10 takes back most
// of the spine's 14.
const KeyPose& KeeperReadyPose() {
    static const KeyPose pose{{{Spine, {14, 0, 0}},
                               {Neck, {-10, 0, 0}},
                               {LeftUpperArm, {-30, 0, -30}},
                               {RightUpperArm, {-30, 0, 30}},
                               {LeftLowerArm, {-50, 0, 0}},
                               {RightLowerArm, {-50, 0, 0}},
                               {LeftUpperLeg, {-30, 0, -12}},
                               {RightUpperLeg, {-30, 0, 12}},
                               {LeftLowerLeg, {50, 0, 0}},
                               {RightLowerLeg, {50, 0, 0}},
                               {LeftFoot, {-20, 0, 12}},
                               {RightFoot, {-20, 0, -12}}},
                              {}};
    return pose;
}

}  // namespace Gameplay::anim::clips
