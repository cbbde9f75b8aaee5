#pragma once
// The materials of a footballer's body as content describes them: slot 0 is
// the skin, slot 1 the shirt. The renderer of the body reads them.
#include <array>

#include "data/Contents.h"
#include "engine/core/Component.h"

namespace Gameplay {

class BodyMaterials : public engine::Component {
public:
    static constexpr int kSkin = 0, kShirt = 1;
    std::array<ScriptableObjects::MaterialDesc, 2> materials;
};

}  // namespace Gameplay
