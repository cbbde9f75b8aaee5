#pragma once
// A footballer on the pitch. This holds what the match controller and the
// ball use of it; the body, states and actions build on it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "footballers/PlayerStates.h"
#include "teams/ControlTypes.h"

namespace Gameplay {

class TeamControl;
class AIPlayerControl;

class Player : public engine::Behaviour {
public:
    bool OwnBall = false;
    bool InCrossPosition = false;
    engine::Transform* BallBone = nullptr;  // where the ball sits while held
    TeamControl* PlayerTeam = nullptr;
    ControlTypes ControlType = ControlTypes::AI;
    PlayerStates PlayerState = PlayerStates::FreeWalk;
    AIPlayerControl* AIControl = nullptr;
    int PlayerNumber = 0, PlayerID = 0;  // place in the side, 0 = goalkeeper

    // Velocity of the body's movement this frame.
    virtual engine::Vector3 PhysicsVelocity() const { return {}; }
    engine::Vector3 BallBonePosition() const {
        return BallBone ? BallBone->position() : transform().position();
    }
};

}  // namespace Gameplay
