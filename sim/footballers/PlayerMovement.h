#pragma once
// Steers a footballer towards a ground point, and plays static movements:
// scripted displacements over a time that tackles, falls and dives use.
#include "engine/core/Behaviour.h"

namespace Gameplay {

class Player;
class PlayerPhysics;

class PlayerMovement : public engine::Behaviour {
public:
    engine::Vector3 MoveDirection;  // steering output, recomputed every frame
    engine::Vector3 MoveTarget;     // y is always 0
    bool m_AutoMoveToTarget = false;
    float m_AutoMoveRadius = 1;
    bool m_IsInTargetRange = false;
    bool m_OnStaticMovement = false;
    PlayerPhysics* m_PlayerPhysics = nullptr;  // components of its own object: they die with it
    Player* m_Player = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetMovement(engine::Vector3 target, float radius);
    void CancelMovement();
    // Starts a static movement unless one is running.
    void SetStaticMovement(engine::Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd);
    engine::Routine Co_StaticMovement(engine::Vector3 deltaPos, float deltaTime, bool enablePhysOnEnd);
    // The steering of one frame.
    void UpdateSteering();
    // When another footballer stands on the way along the unit direction dir
    // to the target (distance away): the unit direction that passes beside it.
    bool WayRound(engine::Vector3 dir, float distance, engine::Vector3& round) const;
};

}  // namespace Gameplay
