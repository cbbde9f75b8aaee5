#pragma once
// The footballers' low-poly bodies: one mesh part per bone of the humanoid
// rig (head, torso, arms, legs, boots), each a child of its bone's object so
// that the animator's pose moves it. Every part draws with two materials:
// 0 the skin, 1 the kit (an atlas with the shirt, shorts, socks, boots and
// gloves, see KitArt.h). The hair models "Hair1".."Hair6" are templates.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"

namespace toop::art {

// Dresses a footballer model: `model` is the object the rig objects were made
// under (engine::CreateRigObjects). Adds the parts to the bones, a blob
// shadow, and the look that turns the body's BodyMaterials (skin texture,
// kit colours and pattern) into the parts' two materials whenever they
// change; with `goalkeeper` the arms wear long sleeves and gloves. The body
// object is the model's PlayerStyle.BodyMeshObject, else its child "Body",
// else a new "Body". Returns the body object.
engine::GameObject* BuildFootballerBody(engine::World& w, engine::GameObject* model, bool goalkeeper);

// The part of one bone in the bone's own space: skin submesh 0, kit submesh 1.
// Empty for a bone without a part.
engine::MeshData BuildBodyPart(const std::string& boneName, bool goalkeeper);

// Registers the hair templates "Hair1".."Hair6" (replacing earlier ones): a
// model to hang under the rig's "HairPosition" point with zero local placement.
void RegisterHairTemplates(engine::World& w);
engine::MeshData BuildHairMesh(int hairIndex);

}  // namespace toop::art
