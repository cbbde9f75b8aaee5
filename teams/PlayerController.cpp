/*
 * Turns the user's stick and buttons into movement, commands and kicks for one footballer.
 * UpdateControl is the entry: at a dead ball it hands over to HumanFreeKickControl, in open play
 * it handles movement and defending, then calls ChooseKick if the footballer has the ball.
 * ShotType and ShotChargePower are kept on the footballer between calls, so a kick charges while
 * its button is held and the release is recognised by what was left there.
 */
#include "teams/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "teams/InputControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
constexpr int kPass = 0, kShoot = 1, kSprint = 2, kPressOrCross = 3;
}

// Height is dropped, so the target lies on the pitch. The request lasts until the next
// UpdateControl, which clears the flag first.
void PlayerController::SteerTo(Vector3 point) {
    PlayerMovement* m = m_Player->m_PlayerMovement;
    if (!m) return;
    m->MoveTarget = {point.x, 0, point.z};
    m->m_AutoMoveRadius = 1;
    m->m_AutoMoveToTarget = true;
}

void PlayerController::UpdateControl() {
    Player* F = m_Player;
    InputControl* I = InputControl::m_Current.get();
    GameControl* gc = GameControl::m_Main.get();
    if (!F || !gc) return;
    // Cleared before the state is looked at, so steering also ends when play stops; the cases
    // below must ask for it again on each call.
    if (F->m_PlayerMovement) F->m_PlayerMovement->m_AutoMoveToTarget = false;
    switch (gc->GameState) {
        case GameStates::ReadyToStart:
        case GameStates::OutThrow:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
        case GameStates::FoulFreeKick:
            HumanFreeKickControl();
            return;
        case GameStates::Play:
            break;
        default:
            return;
    }
    if (!I) return;
    const float now = time().time;
    F->MoveDirection = engine::ClampMagnitude(I->MoveDirection, 1);
    Ball* ball = Ball::MainBall.get();
    TeamControl* team = F->PlayerTeam;
    const Vector3 p = F->transform().position();

    // Nobody has the ball: a kick pressed now is stored on the footballer with its time instead of
    // being charged.
    if (ball && !ball->Owner) {
        // The last steps to a ball coming down next to the footballer are taken for the user.
        float d = Distance(ball->LandPosition, p);
        // A landing point 2 away is steered to; at 0.5 or 3.5 the stick alone decides.
        if (d > 1 && d < 3) SteerTo(ball->LandPosition);
        if (I->ButtonPressed[kShoot]) {
            // Within 18 of the opposing goal and with the ball above height 1, the press asks for
            // a flip shot; 15 away with the ball at 0.8, it becomes a delayed shot.
            bool nearGoal = team && team->OtherTeam && Distance(p, team->OtherTeam->GoalCenter) <= 18;
            if (nearGoal && ball->transform().position().y > 1) {
                F->m_Action_FlipShot = true;
            } else {
                F->Command_DelayedShot = true;
                F->Command_DelayedShotTime = now;
            }
        }
        if (I->ButtonPressed[kPass]) {
            F->Command_DelayedPass = true;
            F->Command_DelayedPassTime = now;
        }
    } else if (ball && ball->Owner) {
        // While the opposing keeper holds the ball the footballer walks back.
        Player* owner = ball->Owner.get();
        bool keeperOfOtherSide =
            owner->PlayerRole == PlayerRoles::GoalKeeper && team && owner->PlayerTeam == team->OtherTeam;
        if (keeperOfOtherSide && Distance(p, F->DefendPosition) > 2) SteerTo(F->DefendPosition);
    }

    // The limit is on the squared length, so a stick vector shorter than 0.00001 counts as
    // centred.
    if (F->MoveDirection.sqrMagnitude() >= 1e-10f) {
        F->SetCommand(PlayerCommandes::Move);
        if (F->PlayerRole == PlayerRoles::GoalKeeper && F->m_BallInHand)
            F->RotateTowardPosition(p + F->MoveDirection);
    }
    if (I->ButtonDown[kSprint]) F->SetCommand(PlayerCommandes::Sprint);
    // A footballer without a team counts as defending.
    bool attacking = team && team->Attack;
    if (!attacking && I->ButtonDown[kPressOrCross]) F->SetCommand(PlayerCommandes::Press);
    // Without the ball the shoot button means tackle, but only while the side is not attacking.
    if (!F->OwnBall) {
        if (I->ButtonPressed[kShoot] && !attacking) F->SetCommand(PlayerCommandes::Tackle);
        return;
    }
    ChooseKick();
}

// Relies on UpdateControl having checked the footballer and the input source. The held pass button
// is tested first, so it wins over cross and shoot.
void PlayerController::ChooseKick() {
    Player* F = m_Player;
    InputControl* I = InputControl::m_Current.get();
    const float dt = time().deltaTime;
    if (I->ButtonDown[kPass]) {
        F->ShotType = ShotTypes::Pass;
        // Charges at double speed: letting go after 0.2 s leaves 0.4 and passes, after 0.4 s
        // leaves 0.8 and crosses, and holding beyond 0.5 s crosses without a release.
        F->ShotChargePower += 2 * dt;
        if (F->ShotChargePower > 1) CrossAtOnce();
        return;
    }
    if (I->ButtonPressed[kPressOrCross]) {
        CrossAtOnce();
        return;
    }
    if (I->ButtonDown[kShoot]) {
        F->ShotType = ShotTypes::Shot;
        // Reaches 1 after a second, when the shot goes off by itself at full power. Released at
        // 0.9 it is a power shot, at 0.6 a plain one.
        F->ShotChargePower += dt;
        if (F->ShotChargePower > 1) {
            F->ShotType = ShotTypes::PowerShot;
            F->ShotChargePower = 1;
            F->SetCommand(PlayerCommandes::Shoot);
        }
        return;
    }
    // No kick button held: a charge that was being built is let go.
    if (F->ShotType == ShotTypes::Pass) {
        if (F->ShotChargePower > 0.5f) {
            F->ShotType = ShotTypes::Cross;
            F->SetCommand(PlayerCommandes::Cross);
        } else if (F->ShotChargePower > 0) {
            F->SetCommand(PlayerCommandes::Pass);
        }
    } else if (F->ShotType == ShotTypes::Shot) {
        if (F->ShotChargePower > 0.8f) {
            F->ShotType = ShotTypes::PowerShot;
            F->SetCommand(PlayerCommandes::Shoot);
        } else if (F->ShotChargePower > 0) {
            F->SetCommand(PlayerCommandes::Shoot);
        }
    }
}

void PlayerController::CrossAtOnce() {
    m_Player->ShotType = ShotTypes::Cross;
    m_Player->ShotChargePower = 1;
    m_Player->SetCommand(PlayerCommandes::Cross);
}

void PlayerController::HumanFreeKickControl() {
    Player* F = m_Player;
    InputControl* I = InputControl::m_Current.get();
    // Only the side taking the kick, through the footballer on the ball, may aim and charge.
    if (!I || !F->PlayerTeam || !F->PlayerTeam->Attack || !F->OwnBall) return;
    // A centred stick keeps the last aim.
    if (I->MoveDirection.sqrMagnitude() >= 1e-10f) F->AimDirection = I->MoveDirection.normalized();
    if (I->ButtonDown[kPass]) {
        F->ShotType = ShotTypes::Pass;
        // Half the charging speed of open play: a cross needs more than 0.5 s of holding.
        F->ShotChargePower += time().deltaTime;
        if (F->ShotChargePower > 1) {
            F->ShotType = ShotTypes::Cross;
            F->ShotChargePower = 1;
            F->SetCommand(PlayerCommandes::Cross);
        }
    } else if (F->ShotType == ShotTypes::Pass) {
        if (F->ShotChargePower > 0.5f) {
            F->ShotType = ShotTypes::Cross;
            F->SetCommand(PlayerCommandes::Cross);
        } else if (F->ShotChargePower > 0) {
            F->SetCommand(PlayerCommandes::Pass);
        }
    }
}

}  // namespace Gameplay
