#pragma once
// A footballer's head: starts its slow looping look-about and keeps the
// camera it may look towards.
#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}

namespace Gameplay {

class PlayerHead : public engine::Behaviour {
public:
    engine::Animation* Anim = nullptr;  // the head's one-clip animation, with "HeadLoop1"
    engine::Transform* m_CameraTransform = nullptr;

    void Start() override;
};

}  // namespace Gameplay
