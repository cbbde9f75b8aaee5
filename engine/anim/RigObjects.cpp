/*
 * Creates the bones' objects in order, remembering their transforms so that later bones and then
 * the attachment points can be hung on them by index.
 */
#include "engine/anim/RigObjects.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {

Transform* CreateRigObjects(World& world, const Skeleton& skeleton, Transform& parent) {
    std::vector<Transform*> bones;
    for (const Bone& b : skeleton.bones) {
        // Only transforms already created can be looked up, so a bone must follow its parent; a
        // negative index hangs it on `parent` instead.
        Transform* under = b.parent >= 0 ? bones[b.parent] : &parent;
        GameObject* obj = world.CreateGameObject(b.name, under);
        obj->transform().SetLocalPosition(b.restPosition);
        obj->transform().SetLocalRotation(b.restRotation);
        bones.push_back(&obj->transform());
    }
    for (const AttachPoint& p : skeleton.points) {
        Transform* under = p.bone >= 0 ? bones[p.bone] : &parent;
        world.CreateGameObject(p.name, under)->transform().SetLocalPosition(p.offset);
    }
    return bones.empty() ? nullptr : bones[0];
}

}  // namespace engine
