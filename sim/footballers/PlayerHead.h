#pragma once
// A footballer's head: starts its slow looping look-about and keeps the
// camera it may look towards.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
}

namespace Gameplay {

class PlayerHead : public engine::Behaviour {
public:
    engine::Animation* Anim = nullptr;                 // its own one-clip animation, with "HeadLoop1"
    engine::Ref<engine::Transform> m_CameraTransform;  // the main camera, another scene object

    void Start() override;
};

}  // namespace Gameplay
