#pragma once
// A footballer's body in motion: turns the wished direction into a velocity
// with acceleration, a speed cap and damping, and moves the body by it every
// frame with a constant push towards the ground.
#include "engine/core/Behaviour.h"

namespace engine {
class CharacterController;
}

namespace Gameplay {

class PlayerPhysics : public engine::Behaviour {
public:
    engine::CharacterController* CharControl = nullptr;  // taken from the same object
    engine::Vector3 m_Velocity;                          // y stays 0
    engine::Vector3 m_MoveInput;                         // length 0 or 1; cleared at the end of every update
    float m_MaxSpeed = 100;  // written every frame by the footballer (content's run speeds)
    float m_RunSpeed = 100;  // acceleration; the footballer writes the content's
    bool m_DisablePhysics = false;

    static constexpr float kGroundPush = 10.0f;  // units per second, never accumulated

    void Awake() override;
    void Start() override;
    void Update() override;
    // One integration step of dt seconds (the frame's update).
    void Integrate(float dt);

private:
    void MoveBody(engine::Vector3 displacement);
};

}  // namespace Gameplay
