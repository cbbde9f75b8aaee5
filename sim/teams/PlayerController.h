#pragma once
// The user's control of the one footballer of its side under control: turns
// the input source's direction and buttons into the footballer's wished
// direction, commands and kick charge.
#include "engine/core/Behaviour.h"

namespace Gameplay {

class Player;

class PlayerController : public engine::Behaviour {
public:
    Player* m_Player = nullptr;  // a component of the same object, gone with it

    // Called by the footballer every frame while the user controls it.
    void UpdateControl();
    // While the match waits for the user's kick-off or free kick.
    void HumanFreeKickControl();

private:
    engine::Vector3 m_LastDirection;  // the last direction the keys gave, and when
    float m_LastDirectionTime = -100;
    void ChooseKick();
    void ReleasePassCharge();  // the pass button let go
    void CrossAtOnce();
    void SteerTo(engine::Vector3 point);
};

}  // namespace Gameplay
