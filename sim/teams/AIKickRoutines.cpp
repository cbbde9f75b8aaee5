// The brain's kicks: pass, cross and shot, and the computer's kick-off and
// free kick. Each starts its marker job, waits, then asks the footballer for
// the kick through its commands; the footballer's frame kicks.
#include "engine/core/World.h"
#include "footballers/Player.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;
using engine::WaitForSeconds;

namespace Gameplay {

// Sets no TargetPlayer itself; callers such as LevelCarrierRules pick one before starting it.
engine::Routine AIPlayerControl::Co_Pass() {
    // Neither SelectJobs nor UpdateJobs acts on this job, so neither picks new work nor steers
    // during the wait.
    StartJob(Jobs::Pass, 1);
    co_await WaitForSeconds{0.2f};
    Player* self = Self();
    self->SetCommand(PlayerCommandes::Pass);
    self->ShotType = ShotTypes::Pass;
    SetMatchPlay();
    StartJob(Jobs::None, 1);
}

engine::Routine AIPlayerControl::Co_Cross() {
    StartJob(Jobs::Cross, 1);
    co_await WaitForSeconds{1.0f};
    Player* self = Self();
    self->SetCommand(PlayerCommandes::Cross);
    self->ShotType = ShotTypes::Cross;
    SetMatchPlay();
    StartJob(Jobs::None, 1);
}

engine::Routine AIPlayerControl::Co_Shot() {
    StartJob(Jobs::Shoot, 1);
    co_await WaitForSeconds{0.3f};
    Player* self = Self();
    if (self->PlayerTeam && self->PlayerTeam->OtherTeam) {
        const Vector3 goal = self->PlayerTeam->OtherTeam->GoalCenter;
        // Taken after the wait, from where the shooter now stands. With the goal at z 0 and the
        // shooter at z 4, the z part falls between -9 and 1.
        self->ShotDirection = goal + Vector3{0, 0, world().random.Range(-5.0f, 5.0f)} - Position();
    }
    self->SetCommand(PlayerCommandes::Shoot);
    self->ShotType = ShotTypes::Shot;
    // Must follow the lines above: it may turn Shot into PowerShot and replace the random
    // direction.
    if (LevelRulesApply()) LevelShotDirection();
    SetMatchPlay();
    StartJob(Jobs::None, 1);
}

engine::Routine AIPlayerControl::Co_StartMatch() {
    // UpdateJobs starts this routine from WaitToStartMatch; leaving that job before the first wait
    // keeps the next frame from starting another.
    StartJob(Jobs::FreeKick, 1);
    co_await WaitForSeconds{1.0f};
    Player* self = Self();
    self->TargetPlayer = self->ClosestPlayer();
    self->SetCommand(PlayerCommandes::Pass);
    self->ShotType = ShotTypes::Pass;
    co_await WaitForSeconds{0.4f};
    SetMatchPlay();
    StartJob(Jobs::None, 1);
}

engine::Routine AIPlayerControl::Co_FreeKick() {
    // Replaces WaitToFreeKick at once, for the same reason as at kick-off.
    StartJob(Jobs::FreeKick, 1);
    co_await WaitForSeconds{1.0f};
    Player* self = Self();
    self->TargetPlayer = self->ClosestPlayer();
    self->SetCommand(PlayerCommandes::Cross);
    self->ShotType = ShotTypes::Cross;
    SetMatchPlay();
    StartJob(Jobs::None, 1);
}

}  // namespace Gameplay
