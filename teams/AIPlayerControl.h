#pragma once
// The computer's brain of one outfield footballer.
#include "engine/core/Behaviour.h"
#include "teams/Jobs.h"

namespace Gameplay {

class Player;

class AIPlayerControl : public engine::Behaviour {
public:
    Jobs Job = Jobs::None;
    float JobDelay = 0;
    Player* m_Player = nullptr;

    // Sets the current job; the delay holds the next job choice.
    virtual void StartJob(Jobs job, float delay);
};

}  // namespace Gameplay
