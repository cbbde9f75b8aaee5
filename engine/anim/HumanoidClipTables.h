#pragma once
// The groups of humanoid clip tables, one source file each.
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/HumanoidKeyPoses.h"

namespace engine::humanoid_clips {

void AddLocomotion(ClipLibrary& lib);
void AddKicks(ClipLibrary& lib);
void AddGround(ClipLibrary& lib);
void AddKeeper(ClipLibrary& lib);
void AddMoods(ClipLibrary& lib);

}  // namespace engine::humanoid_clips
