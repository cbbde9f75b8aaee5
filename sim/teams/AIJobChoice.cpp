// The outfield brain's job choice: which job follows when the last one ended.
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

namespace Gameplay {

void AIPlayerControl::SelectJobs() {
    Player* self = Self();
    TeamControl* team = self ? self->PlayerTeam : nullptr;
    Ball* ball = TheBall();
    if (!InPlay() || !team || !ball) return;
    Player* owner = ball->Owner.get();

    if (Job == Jobs::FallBack) {
        if (team->Attack) {
            StartJob(Jobs::None, 0);
            return;
        }
        if (owner) return;
        // A loose ball while falling back: the nearest goes for it.
    } else {
        if (Job != Jobs::None) return;
        StartJob(Jobs::WaitForBall, 0.5f);
        if (self->OwnBall) {
            SetAttackPlan();
            return;
        }
        if (!team->Attack) {
            if (self->PlayerRole != PlayerRoles::Attacker) return;
            const bool nearest = team->ClosestPlayersToBall[0] == self;
            if (owner && owner->PlayerRole == PlayerRoles::Attacker) {
                StartJob(nearest ? Jobs::ChaseBallOwner : Jobs::DefendPosition, 2);
            } else if (!owner && nearest) {
                StartJob(Jobs::ChaseBall, 2);
            } else {
                // The opposing keeper holds it, or someone else is nearer the loose ball.
                StartJob(Jobs::FallBack, 2);
            }
            return;
        }
        if (owner) {
            if (owner->PlayerRole == PlayerRoles::Attacker)
                StartJob(Jobs::HelpAttacker, 2);
            else
                StartJob(Jobs::PushForward, 2);
            return;
        }
    }
    if (team->ClosestPlayersToBall[0] == self) StartJob(Jobs::ChaseBall, 2);
}

}  // namespace Gameplay
