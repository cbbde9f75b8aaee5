#pragma once
// Where a footballer model takes its looks: the body whose materials get the
// skin and the kit, the point the hair is put under, and the gloves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Gameplay {

class PlayerStyle : public engine::Component {
public:
    engine::GameObject* BodyMeshObject = nullptr;  // carries the body's BodyMaterials
    engine::Transform* HairPosition = nullptr;
    std::vector<engine::Transform*> Gloves;
};

}  // namespace Gameplay
