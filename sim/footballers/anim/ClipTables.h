#pragma once
// The groups of footballer clip tables, one source file each, and the key
// poses more than one group starts or ends in.
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/HumanoidKeyPoses.h"

namespace Gameplay::anim::clips {

void AddLocomotion(engine::ClipLibrary& lib);
void AddKicks(engine::ClipLibrary& lib);
void AddGround(engine::ClipLibrary& lib);
void AddKeeper(engine::ClipLibrary& lib);
void AddMoods(engine::ClipLibrary& lib);

// Standing still, arms at the sides and knees soft: where a one-shot that
// ends upright comes to rest.
const engine::KeyPose& StandingPose();
// A goalkeeper waiting for a shot: feet apart, knees bent, hands up and out.
// The ready clip and the dives start from it.
const engine::KeyPose& KeeperReadyPose();

}  // namespace Gameplay::anim::clips
