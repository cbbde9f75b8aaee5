#pragma once
// One goal: a box in the net that reports whether the ball's centre is inside.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Gameplay {

class Ball;

class Goal : public engine::Behaviour {
public:
    bool BallInGoal = false;
    bool GoalLocked = false;
    // After a goal in this net, until the kick-off: the dead ball is kept inside it.
    bool HoldsDeadBall = false;
    engine::Bounds bound;  // taken once, before the first frame
    engine::Transform* ParticlePoint = nullptr;

    void Start() override;
    void Update() override;
    void CreateGoalParticle();

private:
    void KeepDeadBallInside(Ball& ball);
};

}  // namespace Gameplay
