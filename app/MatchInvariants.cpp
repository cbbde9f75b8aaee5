#include "app/MatchInvariants.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "teams/TeamControl.h"

using Gameplay::GameStates;

namespace toop {

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The enclosure stands a few units beyond the lines and the nets.
constexpr float kEnclosureMargin = 6.0f;
constexpr float kCeiling = 14.0f;
// A static movement's last placement is clamped by the footballer's next frame.
constexpr float kClampTolerance = 0.6f;

}  // namespace

bool MatchInvariants::TransitionAllowed(GameStates from, GameStates to) {
    if (from == to) return true;
    if (to == GameStates::Foul) return from != GameStates::End;
    switch (from) {
        case GameStates::MatchIntro: return to == GameStates::ReadyToStart;
        case GameStates::ReadyToStart: return to == GameStates::Play;
        case GameStates::Play: return to == GameStates::Goal || to == GameStates::MatchHalf || to == GameStates::End;
        case GameStates::Goal: return to == GameStates::ReadyToStart;
        case GameStates::MatchHalf: return to == GameStates::ReadyToStart;
        case GameStates::Foul: return to == GameStates::FoulFreeKick;
        case GameStates::FoulFreeKick: return to == GameStates::Play;
        default: return false;
    }
}

void MatchInvariants::Report(const engine::World& world, const std::string& what) {
    if (broken_.size() >= 20) return;  // the first faults tell the story
    broken_.push_back("frame " + std::to_string(world.time.frameCount) + ": " + what);
}

void MatchInvariants::Check(const engine::World& world) {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.get();
    if (!gc) return;
    if (haveState_ && !TransitionAllowed(last_, gc->GameState))
        Report(world, std::string("state ") + Gameplay::GameStateName(last_) + " -> " +
                          Gameplay::GameStateName(gc->GameState) + " is not allowed");
    last_ = gc->GameState;
    haveState_ = true;
    if (!std::isfinite(gc->MatchTime)) Report(world, "match time is not a number");

    const Gameplay::Court* court = Gameplay::Court::MainCourt.get();
    engine::Vector3 S = court ? court->FieldSize : engine::Vector3{};
    if (const Gameplay::Ball* ball = Gameplay::Ball::MainBall.get()) {
        engine::Vector3 p = ball->transform().position();
        engine::Vector3 v = ball->m_RigidBody ? ball->m_RigidBody->velocity() : engine::Vector3{};
        if (!Finite(p) || !Finite(v)) Report(world, "ball position or velocity is not a number");
        else if (court && (std::fabs(p.x) > S.x + kEnclosureMargin || std::fabs(p.z) > S.z + kEnclosureMargin ||
                           p.y < -1 || p.y > kCeiling))
            Report(world, "ball outside the enclosure");
    }
    bool twoInARow = false;
    for (int side = 0; side < 2; ++side) {
        const Gameplay::TeamControl* team = side == 0 ? gc->Team1 : gc->Team2;
        if (!team) continue;
        for (const Gameplay::Player* pl : team->Players) {
            if (!pl) continue;
            engine::Vector3 p = pl->transform().position();
            if (!Finite(p)) {
                Report(world, "footballer position is not a number");
                continue;
            }
            float limitX = S.x - 1 + kClampTolerance, limitZ = S.z - 1 + kClampTolerance;
            if (pl->PlayerID == 0) {  // the goalkeeper is not clamped, but stays in the enclosure
                limitX = S.x + kEnclosureMargin;
                limitZ = S.z + kEnclosureMargin;
            }
            const bool outside = court && (std::fabs(p.x) > limitX || std::fabs(p.z) > limitZ);
            int& frames = outsideFrames_[{side, pl->PlayerID}];
            frames = outside ? frames + 1 : 0;
            if (frames == 2) twoInARow = true;
        }
    }
    // One frame outside can be a static movement's unclamped end; two in a row
    // of the same footballer cannot (two sliding tacklers in turn are fine).
    if (twoInARow) Report(world, "a footballer outside its clamp");
}

}  // namespace toop
