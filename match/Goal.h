#pragma once
// One goal: a box in the net that reports whether the ball's centre is inside.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Gameplay {

class Goal : public engine::Behaviour {
public:
    bool BallInGoal = false;
    bool GoalLocked = false;
    engine::Bounds bound;  // taken once, before the first frame
    engine::Transform* ParticlePoint = nullptr;

    void Start() override;
    void Update() override;
    void CreateGoalParticle();
};

}  // namespace Gameplay
