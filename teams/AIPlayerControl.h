#pragma once
// The computer's brain of one footballer: a job system. The job bookkeeping is
// here; choosing and running the jobs is still to come, so the brain keeps
// whatever job the set-ups and the ball give it.
#include "engine/core/Behaviour.h"
#include "teams/Jobs.h"

namespace Gameplay {

class Player;

// Jobs the side's set-ups give that the job list does not name yet (their
// numbers are the job list's own; replace them by its names once it has them).
inline constexpr Jobs kJobWaitToFreeKick = static_cast<Jobs>(21);
inline constexpr Jobs kJobWaitToStartMatch = static_cast<Jobs>(23);
inline constexpr Jobs kJobRunToInitPosition = static_cast<Jobs>(32);

class AIPlayerControl : public engine::Behaviour {
public:
    Player* Owner = nullptr;  // the footballer this brain drives
    Jobs Job = Jobs::None;
    float JobStartTime = 0;
    float JobDelay = 0;
    int m_AttackPlanNum = 0;
    bool m_KeepSprinting = false;
    Player* m_Player = nullptr;  // same as Owner

    // The brain's frame, run by its footballer while the computer drives it.
    virtual void UpdateController() {}
    virtual void SelectJobs() {}
    virtual void UpdateJobs() {}

    // Sets the current job; Idle, WaitForPass and WaitForBall also stop the steering.
    virtual void StartJob(Jobs job, float delay);
    bool JobEndTime() const;
    bool JobWaitedFor(float t) const;

    // Goal celebrations of the scorer and of its team-mates.
    virtual void StartCelebrateMain() {}
    virtual void StartCelebrateOthers(engine::Transform* scorer) {}
};

}  // namespace Gameplay
