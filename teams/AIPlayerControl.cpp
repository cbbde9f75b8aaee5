/*
 * Records a footballer's current job with its start time and delay, and tells from the clock
 * whether a given time has passed.
 */
#include "teams/AIPlayerControl.h"

#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"

namespace Gameplay {

void AIPlayerControl::StartJob(Jobs job, float delay) {
    Job = job;
    JobStartTime = time().time;
    JobDelay = delay;
    if (job == Jobs::Idle || job == Jobs::WaitForPass || job == Jobs::WaitForBall) {
        Player* owner = Owner ? Owner : m_Player;
        if (owner && owner->m_PlayerMovement) owner->m_PlayerMovement->CancelMovement();
    }
}

// A job with delay 0 ends only once the clock has moved on.
bool AIPlayerControl::JobEndTime() const { return time().time > JobStartTime + JobDelay; }

bool AIPlayerControl::JobWaitedFor(float t) const { return time().time - JobStartTime >= t; }

}  // namespace Gameplay
