#pragma once
// The goalkeeper: the footballer at place 0 of a side, made from the goalkeeper
// template (a held ball sits at its hands). It keeps the footballer's record,
// actions and kick, and has its own brain and frame: it catches with the hands
// instead of picking up at the feet, does not sprint or press, and is not kept
// inside the pitch. It can dive; the computer's keeper does so at Normal and Hard.
#include "footballers/Player.h"

namespace Gameplay {

class GKPlayer : public Player {
public:
    AIPlayerControl* AddBrain() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;  // markers only: the keeper is not clamped
    void UpdateStates() override;

    // Dives by a displacement: turns to the ball, slides there and can catch
    // all along; unlocked again 1.2 s after it began.
    void GKDive(engine::Vector3 delta);
    engine::Routine Co_GKDive(engine::Vector3 delta);
    // The brain's dive for a shot: GKDive, and the footballer is in the dive
    // state of its side (GKDiveLeft or GKDiveRight) until the dive ends.
    void DiveForBall(engine::Vector3 delta);

    // The catch: a free ball this close to the chest point, no faster than kCatchSpeed.
    static constexpr float kCatchReach = 1.3f;
    static constexpr float kCatchSpeed = 90;
    static constexpr float kChestHeight = 1;

private:
    float m_CaughtAt = 0;
    void HoldBall();
    void WithoutBall();
    bool CanCatch() const;
    void Catch();
    void KeeperMovement();
};

}  // namespace Gameplay
