/*
 * Translates a person's input into orders for the footballer under control. UpdateControl runs
 * once a frame: in set-piece states it hands over to HumanFreeKickControl, and in open play it
 * sets the move direction, helps towards a loose ball and issues commands. With the ball at the
 * footballer's feet it ends in ChooseKick. A kick builds up in the footballer's ShotType and
 * ShotChargePower across frames, and the type left there is how a released button is recognised
 * later.
 */
#include "teams/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "footballers/Player.h"
#include "footballers/PlayerMovement.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/MatchPowers.h"
#include "teams/Difficulty.h"
#include "teams/InputControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {
// Indices into ButtonPressed and ButtonDown. The last button means press while the side defends
// and cross while the footballer has the ball.
constexpr int kPass = 0, kShoot = 1, kSprint = 2, kPressOrCross = 3;

// The input of the footballer's side: each side that a person plays has its own.
InputControl* SideInput(const Player* footballer) {
    // Falls back to the first input when the footballer, its team or the team's input is not
    // there. The result can still be null, so callers check it.
    if (footballer && footballer->PlayerTeam && footballer->PlayerTeam->inputControl)
        return footballer->PlayerTeam->inputControl.get();
    return InputControl::m_Current.get();
}
}  // namespace

void PlayerController::SteerTo(Vector3 point) {
    PlayerMovement* movement = m_Player->m_PlayerMovement;
    if (!movement) return;
    movement->MoveTarget = {point.x, 0, point.z};
    // The target is flattened to the ground. UpdateControl clears m_AutoMoveToTarget at the start
    // of each run, so the steering lasts only while it is asked for again every frame.
    movement->m_AutoMoveRadius = 1;
    movement->m_AutoMoveToTarget = true;
}

void PlayerController::UpdateControl() {
    Player* footballer = m_Player;
    InputControl* input = SideInput(footballer);
    GameControl* gameControl = GameControl::m_Main.get();
    if (!footballer || !gameControl) return;
    // This has to come before the calls to SteerTo below, or it would cancel the steering they ask
    // for.
    if (footballer->m_PlayerMovement) footballer->m_PlayerMovement->m_AutoMoveToTarget = false;
    switch (gameControl->GameState) {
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
    // Checked after the switch because HumanFreeKickControl makes its own test for a missing
    // input.
    if (!input) return;
    const float now = time().time;
    footballer->MoveDirection = engine::ClampMagnitude(input->MoveDirection, 1);
    // A finger moving from one arrow to another leaves a frame or two with
    // no key down: the dribble runs on through it instead of stopping.
    if (footballer->MoveDirection.sqrMagnitude() >= 1e-10f) {
        m_LastDirection = footballer->MoveDirection;
        m_LastDirectionTime = now;
    } else if (footballer->OwnBall && now - m_LastDirectionTime <= Feel().keyGapSeconds) {
        footballer->MoveDirection = m_LastDirection;
    }
    Ball* ball = Ball::MainBall.get();
    TeamControl* team = footballer->PlayerTeam;
    const Vector3 here = footballer->transform().position();

    if (ball && !ball->Owner) {
        // The last steps to a ball coming down next to the footballer are taken for the user.
        const float toLanding = Distance(ball->LandPosition, here);
        // Closer than 1 the footballer is already there, and from 3 on the user steers alone.
        if (toLanding > 1 && toLanding < 3) SteerTo(ball->LandPosition);
        if (input->ButtonPressed[kShoot]) {
            // The volley needs both the distance to the other goal, at most 18, and a ball above
            // height 1. Otherwise the shot is stored with its time, since there is no ball at the
            // feet to kick yet.
            bool nearGoal = team && team->OtherTeam && Distance(here, team->OtherTeam->GoalCenter) <= 18;
            if (nearGoal && ball->transform().position().y > 1) {
                footballer->m_Action_FlipShot = true;
            } else {
                footballer->Command_DelayedShot = true;
                footballer->Command_DelayedShotTime = now;
            }
        }
        if (input->ButtonPressed[kPass]) {
            footballer->Command_DelayedPass = true;
            footballer->Command_DelayedPassTime = now;
        }
    } else if (ball && ball->Owner) {
        // While the opposing keeper holds the ball the footballer walks back.
        Player* owner = ball->Owner.get();
        bool keeperOfOtherSide =
            owner->PlayerRole == PlayerRoles::GoalKeeper && team && owner->PlayerTeam == team->OtherTeam;
        if (keeperOfOtherSide && Distance(here, footballer->DefendPosition) > 2)
            SteerTo(footballer->DefendPosition);
    }

    // Tests the footballer's direction and not the input's, so a direction carried over a key gap
    // still gives a Move command.
    if (footballer->MoveDirection.sqrMagnitude() >= 1e-10f) {
        footballer->SetCommand(PlayerCommandes::Move);
        if (footballer->PlayerRole == PlayerRoles::GoalKeeper && footballer->m_BallInHand)
            footballer->RotateTowardPosition(here + footballer->MoveDirection);
    }
    if (input->ButtonDown[kSprint]) footballer->SetCommand(PlayerCommandes::Sprint);
    bool attacking = team && team->Attack;
    if (!attacking && input->ButtonDown[kPressOrCross]) footballer->SetCommand(PlayerCommandes::Press);
    // Without the ball the shoot button is a tackle, and only while the side is not attacking.
    // Returning here keeps the charge code for the ball's owner.
    if (!footballer->OwnBall) {
        if (input->ButtonPressed[kShoot] && !attacking) footballer->SetCommand(PlayerCommandes::Tackle);
        return;
    }
    ChooseKick();
}

void PlayerController::ChooseKick() {
    Player* footballer = m_Player;
    InputControl* input = SideInput(footballer);
    const float dt = time().deltaTime;
    // The order of the tests is the priority: a held pass hides the cross and shoot buttons.
    // UpdateControl has already made sure that input is not null.
    if (input->ButtonDown[kPass]) {
        footballer->ShotType = ShotTypes::Pass;
        // The charge grows by 2 a second, so a pass held for 0.2 s reaches 0.4 and stays a pass,
        // 0.3 s reaches 0.6 and is released as a cross, and just over 0.5 s crosses without a
        // release.
        footballer->ShotChargePower += 2 * dt;
        if (footballer->ShotChargePower > 1) CrossAtOnce();
        return;
    }
    if (input->ButtonPressed[kPressOrCross]) {
        CrossAtOnce();
        return;
    }
    if (input->ButtonPressed[kShoot] && !footballer->m_BallInHand) {
        // A PowerShot taken into the match: this shot leaves at full power at
        // once (a keeper's throw from the hands is no shot).
        MatchPowers* powers = MatchPowers::m_Main.get();
        // Asked only in the frame the button goes down, so holding it does not ask for another
        // power shot.
        if (powers && powers->TakePowerShot()) {
            footballer->ShotType = ShotTypes::PowerShot;
            footballer->ShotChargePower = 1;
            footballer->SetCommand(PlayerCommandes::Shoot);
            return;
        }
    }
    if (input->ButtonDown[kShoot]) {
        footballer->ShotType = ShotTypes::Shot;
        // A shot charges by 1 a second, half as fast as a pass. Past 1 it leaves by itself as a
        // power shot. Released above 0.8 it is also a power shot, but with the charge it had.
        footballer->ShotChargePower += dt;
        if (footballer->ShotChargePower > 1) {
            footballer->ShotType = ShotTypes::PowerShot;
            footballer->ShotChargePower = 1;
            footballer->SetCommand(PlayerCommandes::Shoot);
        }
        return;
    }
    // No kick button held: a charge that was being built is let go.
    if (footballer->ShotType == ShotTypes::Pass) {
        ReleasePassCharge();
    } else if (footballer->ShotType == ShotTypes::Shot) {
        if (footballer->ShotChargePower > 0.8f) {
            footballer->ShotType = ShotTypes::PowerShot;
            footballer->SetCommand(PlayerCommandes::Shoot);
        } else if (footballer->ShotChargePower > 0) {
            footballer->SetCommand(PlayerCommandes::Shoot);
        }
    }
}

void PlayerController::CrossAtOnce() {
    m_Player->ShotType = ShotTypes::Cross;
    m_Player->ShotChargePower = 1;
    m_Player->SetCommand(PlayerCommandes::Cross);
}

void PlayerController::HumanFreeKickControl() {
    Player* footballer = m_Player;
    InputControl* input = SideInput(footballer);
    // The kick belongs to the attacking side's footballer with the ball. Anyone else's input is
    // ignored while the match waits.
    if (!input || !footballer->PlayerTeam || !footballer->PlayerTeam->Attack || !footballer->OwnBall) return;
    // With no direction held the last aim stays, so the user can let go of the keys before
    // kicking.
    if (input->MoveDirection.sqrMagnitude() >= 1e-10f)
        footballer->AimDirection = input->MoveDirection.normalized();
    if (input->ButtonDown[kPass]) {
        footballer->ShotType = ShotTypes::Pass;
        // The charge grows by 1 a second here: released after 0.4 s it is a pass, after 0.7 s a
        // cross, and just over 1 s it crosses by itself.
        footballer->ShotChargePower += time().deltaTime;
        if (footballer->ShotChargePower > 1) {
            footballer->ShotType = ShotTypes::Cross;
            footballer->ShotChargePower = 1;
            footballer->SetCommand(PlayerCommandes::Cross);
        }
    } else if (footballer->ShotType == ShotTypes::Pass) {
        ReleasePassCharge();
    }
}

void PlayerController::ReleasePassCharge() {
    // Held past half the charge, the pass becomes a cross.
    if (m_Player->ShotChargePower > 0.5f) {
        m_Player->ShotType = ShotTypes::Cross;
        // The charge is left as it was, unlike in CrossAtOnce, which sets it to 1. A charge of
        // exactly 0.5 is still a pass, and one of 0 gives no command.
        m_Player->SetCommand(PlayerCommandes::Cross);
    } else if (m_Player->ShotChargePower > 0) {
        m_Player->SetCommand(PlayerCommandes::Pass);
    }
}

}  // namespace Gameplay
