// How a kick leaves the foot, the user's aim along the goal line, and the
// reach test for a loose ball.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "footballers/FootballerTuning.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/GameControl.h"
#include "match/MatchPresenter.h"
#include "teams/AIPlayerControl.h"
#include "teams/TeamControl.h"

using engine::Vector3;

namespace Gameplay {

namespace {

// Set pieces end with the kick.
bool KickStartsPlay(GameStates s) {
    switch (s) {
        case GameStates::ReadyToStart:
        case GameStates::GoalKick:
        case GameStates::CornerKick:
        case GameStates::FreeKick:
        case GameStates::FoulFreeKick:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Releases the ball and gives it speed and spin by one of three ways: a shot, a kick with no
// TargetPlayer, or a pass or cross to one. The action coroutines call it after a wait, so the ball
// may be gone by then; without OwnBall nothing happens, and nothing is reset.
void Player::KickBall() {
    if (!OwnBall) return;
    OwnBall = false;
    m_BallInHand = false;
    if (PlayerTeam) PlayerTeam->LastBallPlayer = this;
    Ball* ball = Ball::MainBall.get();
    const Vector3 facing = transform().forward();
    if (ball) {
        ball->Owner = nullptr;
        ball->LastPlayer = this;
        ball->Dettach();
        const Vector3 b = ball->transform().position();
        // k > 0 spins the ball backwards against its flight, k < 0 forwards.
        auto spin = [&](float k) { return engine::Cross(facing, Vector3::up()) * k; };
        Vector3 velocity, angular;
        const KickTuning& k = Tuning().kick;

        if (ShotType == ShotTypes::PowerShot || ShotType == ShotTypes::Shot) {
            // The spread shifts the target along the goal line. It affects the flight only when
            // ControlType is Player; otherwise the ShotDirection set beforehand is used.
            ShotTarget.z += world().random.Range(-k.shotSpread, k.shotSpread);
            if (ControlType == ControlTypes::Player) ShotDirection = ShotTarget - b;
            ShotDirection = ShotDirection.normalized();
            ShotDirection.y = 0;
            // Normalized again after the height is dropped, so that ShotPower is the full ground
            // speed and the climb comes from shotLift alone.
            ShotDirection = ShotDirection.normalized();
            const bool power = ShotType == ShotTypes::PowerShot;
            ShotPower = k.shotSpeed + (power ? k.powerShotChargeSpeed : k.shotChargeSpeed) * ShotChargePower;
            ball->CreateKickParticle();
            velocity = ShotDirection * ShotPower + Vector3{0, k.shotLift, 0};
            angular = spin(k.shotBackspin);
            if (MatchPresenter* show = Presenter()) show->CameraShake(0.5f, power ? 2.0f : 1.0f);
        } else if (!TargetPlayer) {
            // With nobody to aim at, the ball follows the facing. Only a pass gets faster with the
            // charge here; other kicks have a fixed speed.
            ShotDirection = facing;
            float lift = k.looseKickLift;
            if (ShotType == ShotTypes::Pass) {
                ShotPower = k.loosePassSpeed + k.loosePassChargeSpeed * ShotChargePower;
                lift = k.loosePassLift;
            } else {
                ShotPower = k.looseKickSpeed;
            }
            ShotDirection = ShotDirection.normalized();
            velocity = ShotDirection * ShotPower + Vector3{0, lift, 0};
            angular = spin(-k.looseTopspin);
            ball->CreateKickParticle();
        } else {
            Player* receiver = TargetPlayer.get();
            const Vector3 t = receiver->transform().position();
            if (ShotType == ShotTypes::Pass) {
                float d = Distance(t, transform().position());
                // Compared with a sign below, so the attack direction's x must be exactly 1 or -1
                // for the lead to apply.
                float attack = PlayerTeam ? PlayerTeam->AttackDirection.x : 1.0f;
                // A forward pass leads the receiver towards the attacked goal.
                if (engine::Mathf::Sign(t.x - b.x) == attack)
                    ShotDirection =
                        t + (PlayerTeam ? PlayerTeam->AttackDirection * k.passLead : Vector3{}) - b;
                else
                    ShotDirection = t - b;
                ShotPower = k.passSpeed + k.passDistanceSpeed * d + k.passChargeSpeed * ShotChargePower;
                ShotDirection = ShotDirection.normalized();
                velocity = ShotDirection * ShotPower + Vector3{0, k.passLift, 0};
                angular = spin(-k.passTopspin);
            } else {
                float d = Distance(t, b);
                // The speed rises evenly with distance up to crossFullDistance and then stays
                // level: at half that distance, half of crossDistanceSpeed is added.
                float v0 = k.crossSpeed + k.crossDistanceSpeed * std::min(d / k.crossFullDistance, 1.0f);
                angular = spin(-k.crossTopspin);
                velocity = ball->CalculateVelocityToLandOnPoint(t, v0);
            }
            ShotDirection = ShotDirection.normalized();
            // A goalkeeper's pass hands the team's control to the receiver.
            if (PlayerRole == PlayerRoles::GoalKeeper && PlayerTeam)
                PlayerTeam->SetControlForPlayer(receiver);
            // The receiver goes to meet this pass, while the kicker returns to waiting for the
            // ball.
            if (receiver->AIControl) receiver->AIControl->StartJob(Jobs::WaitForPass, 1);
            if (AIControl) AIControl->StartJob(Jobs::WaitForBall, 1);
            ball->CreateKickParticle();
        }
        if (ball->m_RigidBody) {
            ball->m_RigidBody->SetVelocity(velocity);
            ball->m_RigidBody->SetAngularVelocity(angular);
        }
    }

    // The height is left out so that the footballer stays upright when turned to face the kick.
    LookTarget = {ShotDirection.x, 0, ShotDirection.z};
    TargetPlayer = nullptr;
    if (LookTarget.sqrMagnitude() > 0) transform().SetForward(LookTarget);
    // A kick that ends a set piece also restarts the game state's clock, so time in Play counts
    // from the kick.
    if (GameControl* gc = GameControl::m_Main.get(); gc && KickStartsPlay(gc->GameState)) {
        gc->GameState = GameStates::Play;
        gc->StateStartTime = time().time;
    }
    // Cleared so that the next kick does not inherit this type or charge; a zero charge also hides
    // the arrow's bar in UpdateMarkersVisibility.
    ShotType = ShotTypes::None;
    ShotPower = 0;
    ShotChargePower = 0;
}

void Player::UpdateAim() {
    if (!PlayerTeam || !PlayerTeam->OtherTeam) return;
    const Vector3 g = PlayerTeam->OtherTeam->GoalCenter;
    const Vector3 f = transform().forward();
    const Vector3 b = Ball::MainBall ? Ball::MainBall->transform().position() : transform().position();
    float s = f.x >= 0 ? 1.0f : -1.0f;
    if (s != PlayerTeam->AttackDirection.x) {
        // Facing away from the attacked goal: aim at its centre.
        ShotTarget = g;
        ShotDirection = g - b;
        return;
    }
    // How far along the facing the goal line lies from the ball. With the ball at x = 10, the goal
    // at x = 50 and a facing of (0.8, 0, 0.6), e is 40 / 0.8 = 50 and the line is met 30 further
    // along z. A facing parallel to the goal line gives 0, which avoids the division and leaves h
    // at the ball.
    float e = f.x != 0 ? (g.x - b.x) / f.x : 0.0f;
    Vector3 h = b + f * e;
    const KickTuning& k = Tuning().kick;
    // The crossing point is scaled by aimPull and then held within aimWidth of z = 0, so even a
    // facing far off the goal gives a bounded target.
    ShotTarget = {g.x, h.y, std::clamp(k.aimPull * h.z, -k.aimWidth, k.aimWidth)};
    ShotDirection = ShotTarget - b;
}

// Returns 2 for a high ball within reach, 1 for a low one and 0 for none. For a footballer at
// height 0, a ball at 0.5 gives 1, at 2 gives 2, and at 3.5 gives 0 as it passes overhead.
int Player::BallToPlayerPosition() const {
    Ball* ball = Ball::MainBall.get();
    if (!ball) return 0;
    const Vector3 b = ball->transform().position(), p = transform().position();
    float h = std::sqrt((b.x - p.x) * (b.x - p.x) + (b.z - p.z) * (b.z - p.z));
    if (b.y > 1 && b.y <= p.y + 3) return h <= kBallReach ? 2 : 0;
    return h <= kBallReach && b.y <= p.y + 1 ? 1 : 0;
}

}  // namespace Gameplay
