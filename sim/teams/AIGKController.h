#pragma once
// The goalkeeper's brain: keeps the keeper between the ball and its goal
// centre, sends it out for a loose ball that comes close, and distributes the
// ball after a catch. It keeps the outfield brain's bookkeeping and kick
// routines and replaces the job choice and the steering. At Normal and Hard
// the computer's keeper also dives for shots it can reach and rushes a
// carrier who is through on goal.
#include "teams/AIPlayerControl.h"

namespace Gameplay {

class AIGKController : public AIPlayerControl {
public:
    void UpdateController() override;
    void SelectJobs() override;
    void UpdateJobs() override;

    // How far in front of its goal centre the keeper stands towards the ball.
    static constexpr float kDefenceDistance = 4;
    // A chase ends this far from the goal centre.
    static constexpr float kChaseLeash = 8;
    // A chase starts only nearer the goal centre than this.
    static constexpr float kChaseStartDistance = 10;

private:
    void KeeperLevelRules();
    void ConsiderDive();
    void ConsiderRush(Player& carrier);
    float m_LastDiveLook = -100;  // one look at each shot
    // The chase rule for a loose ball.
    void ChaseIfClose();
    engine::Vector3 GoalCentre() const;
};

}  // namespace Gameplay
