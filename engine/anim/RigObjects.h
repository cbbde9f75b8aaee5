#pragma once
// Scene objects for a skeleton: one object per bone and per attachment point,
// named after it and placed at rest under its parent, so that an Animator on
// an ancestor drives them and body-part meshes can hang on them.
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// Builds the objects under `parent`; returns the transform of the first bone
// (the hips of a humanoid), or nullptr for an empty skeleton.
Transform* CreateRigObjects(World& world, const Skeleton& skeleton, Transform& parent);

}  // namespace engine
