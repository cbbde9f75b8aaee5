#pragma once
// The match's effect templates: kick, bounce and goal.
#include <string>

#include "engine/core/Behaviour.h"

class ParticleGallery : public engine::Behaviour {
public:
    static engine::Ref<ParticleGallery> m_Main;
    std::string m_BallShot = "BallShotEffect";
    std::string m_BallBounce = "BallBounceEffect";
    std::string m_Goal = "GoalEffect";
    void Awake() override { m_Main = this; }
};
