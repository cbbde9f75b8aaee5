#pragma once
// The line on the ground from the user's ball carrier to the team-mate its
// pass would go to.
#include "engine/core/Behaviour.h"

namespace Gameplay {

class Player;

class PlayerTargetLine : public engine::Behaviour {
public:
    Player* m_Player = nullptr;                    // taken from the same object
    engine::Transform* m_LineTransform = nullptr;  // the line object, a child of the footballer

    void Start() override;
    void Update() override;
};

}  // namespace Gameplay
