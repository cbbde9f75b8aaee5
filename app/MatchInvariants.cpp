#include "app/MatchInvariants.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/physics/Physics.h"
#include "footballers/Player.h"
#include "match/Ball.h"
#include "match/Court.h"
#include "match/GameControl.h"
#include "scenes/Enclosure.h"
#include "teams/TeamControl.h"

using Gameplay::GameStates;
using Gameplay::Player;

namespace toop {

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

constexpr float kCeiling = 12.5f;
// How much a ball in play may sink into what holds it.
constexpr float kContactSlop = 0.05f;
// After a goal the ball lies dead in the net until the kick-off puts it on the
// spot, and a keeper standing in its net can press it into the walls behind:
// it is lost only once it is through them.
constexpr float kDeadBallSlop = 1.2f;
// A ball higher than this is above every footballer's head.
constexpr float kHeaderHeight = 3.0f;

// Whether an outfield footballer can stand where the ball at p is in reach:
// within kBallReach of the rectangle the pitch clamp keeps it in.
bool InOutfieldReach(engine::Vector3 p, engine::Vector3 S) {
    const float m = Player::kPitchClampMargin;
    const float dx = std::max(std::fabs(p.x) - (S.x - m), 0.0f),
                dz = std::max(std::fabs(p.z) - (S.z - m), 0.0f);
    return p.y <= kHeaderHeight && dx * dx + dz * dz <= Player::kBallReach * Player::kBallReach;
}

std::string Where(engine::Vector3 p) {
    std::ostringstream s;
    s.precision(3);
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

}  // namespace

bool MatchInvariants::TransitionAllowed(GameStates from, GameStates to) {
    if (from == to) return true;
    if (to == GameStates::Foul) return from != GameStates::End;
    switch (from) {
        case GameStates::MatchIntro:
            return to == GameStates::ReadyToStart;
        case GameStates::ReadyToStart:
            return to == GameStates::Play;
        case GameStates::Play:
            return to == GameStates::Goal || to == GameStates::MatchHalf || to == GameStates::End;
        case GameStates::Goal:
            return to == GameStates::ReadyToStart;
        case GameStates::MatchHalf:
            return to == GameStates::ReadyToStart;
        case GameStates::Foul:
            return to == GameStates::FoulFreeKick;
        case GameStates::FoulFreeKick:
            return to == GameStates::Play;
        default:
            return false;
    }
}

void MatchInvariants::Report(const engine::World& world, const std::string& what) {
    if (broken_.size() >= 20) return;  // the first faults tell the story
    broken_.push_back("frame " + std::to_string(world.time.frameCount) + ": " + what);
}

void MatchInvariants::CheckBall(const engine::World& world, bool inPlay) {
    const Gameplay::Ball* ball = Gameplay::Ball::MainBall.get();
    const Gameplay::Court* court = Gameplay::Court::MainCourt.get();
    if (!ball || !court) return;
    const engine::Vector3 S = court->FieldSize;
    const engine::Vector3 p = ball->transform().position();
    const engine::Vector3 v = ball->m_RigidBody ? ball->m_RigidBody->velocity() : engine::Vector3{};
    if (!Finite(p) || !Finite(v)) {
        Report(world, "ball position or velocity is not a number");
        return;
    }
    if (const StadiumLayout* layout = FindStadiumLayout(world.activeSceneName())) {
        const engine::Vector2 inside = EnclosureInnerExtent(*layout);
        const float slop = inPlay ? kContactSlop : kDeadBallSlop;
        if (std::fabs(p.x) > inside.x + slop || std::fabs(p.z) > inside.y + slop || p.y < -1 ||
            p.y > kCeiling)
            Report(world, "ball outside the enclosure at " + Where(p));
    }
    // An owner in any state counts (a kick-off's taker owns the ball before play).
    const float dt = world.time.deltaTime;
    const bool free = !ball->Owner;
    if (!free) ownerlessFor_ = 0;
    if (!inPlay) return;
    if (free) ownerlessFor_ += dt;
    if (free && ownerlessFor_ > kMaxOwnerlessSeconds && ownerlessFor_ - dt <= kMaxOwnerlessSeconds)
        Report(world, "the ball has had no owner for " + std::to_string(int(kMaxOwnerlessSeconds)) +
                          " s of play, now at " + Where(p));
    const bool stalled = free && v.magnitude() < kStillSpeed && !InOutfieldReach(p, S);
    outOfReachFor_ = stalled ? outOfReachFor_ + dt : 0;
    if (stalled) outOfReachSeconds_ += dt;
    if (stalled && outOfReachFor_ > kMaxOutOfReachSeconds && outOfReachFor_ - dt <= kMaxOutOfReachSeconds)
        Report(world, "the ball lies still out of every outfield footballer's reach at " + Where(p));
}

void MatchInvariants::CheckBallAndKickOffs(const engine::World& world, GameStates before) {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.get();
    const GameStates now = gc->GameState;
    const Gameplay::Ball* ball = Gameplay::Ball::MainBall.get();
    if (!reportedNoBall_ && (!ball || !ball->gameObject().activeInHierarchy())) {
        Report(world, "a match without a ball");
        reportedNoBall_ = true;
    }
    const bool halfBegins =
        (before == GameStates::MatchIntro || before == GameStates::MatchHalf) && now != before;
    if (halfBegins) {
        const char* half = before == GameStates::MatchIntro ? "the first half" : "the second half";
        // The kick-off may be taken in the frame that sets it up; then the kick has
        // freed the ball. Play with the taker still holding it began without a kick.
        const bool kickedAtOnce = now == GameStates::Play && ball && !ball->Owner;
        if (now != GameStates::ReadyToStart && !kickedAtOnce) {
            Report(world, std::string(half) + " started without its kick-off (" +
                              Gameplay::GameStateName(now) + ")");
        } else if (now == GameStates::ReadyToStart) {
            awaitingKickOff_ = true;
            halfClock_ = gc->MatchTime;
        }
    }
    if (awaitingKickOff_ && now != GameStates::ReadyToStart) {
        awaitingKickOff_ = false;
        // The clock stands until the kick; the kick's own frame may run one frame of it.
        if (now == GameStates::Play && gc->MatchTime < halfClock_ - 0.1f)
            Report(world, "the clock ran before the kick-off");
    }
}

void MatchInvariants::Check(const engine::World& world) {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.get();
    if (!gc) return;
    // A kick-off can be taken in the frame that sets it up: two steps between two looks.
    const bool viaKickOff = TransitionAllowed(last_, GameStates::ReadyToStart) &&
                            TransitionAllowed(GameStates::ReadyToStart, gc->GameState);
    if (haveState_ && !TransitionAllowed(last_, gc->GameState) && !viaKickOff)
        Report(world, std::string("state ") + Gameplay::GameStateName(last_) + " -> " +
                          Gameplay::GameStateName(gc->GameState) + " is not allowed");
    CheckBallAndKickOffs(world, haveState_ ? last_ : gc->GameState);
    last_ = gc->GameState;
    haveState_ = true;
    if (!std::isfinite(gc->MatchTime)) Report(world, "match time is not a number");
    const bool inPlay = gc->GameState == GameStates::Play;
    if (inPlay) playSeconds_ += world.time.deltaTime;
    CheckBall(world, inPlay);

    const Gameplay::Court* court = Gameplay::Court::MainCourt.get();
    const engine::Vector3 S = court ? court->FieldSize : engine::Vector3{};
    const StadiumLayout* layout = FindStadiumLayout(world.activeSceneName());
    const engine::Vector2 inside = layout ? EnclosureInnerExtent(*layout) : engine::Vector2{};
    for (int side = 0; side < 2; ++side) {
        const Gameplay::TeamControl* team = side == 0 ? gc->Team1 : gc->Team2;
        if (!team) continue;
        for (const Player* pl : team->Players) {
            if (!pl) continue;
            const engine::Vector3 p = pl->transform().position();
            if (!Finite(p)) {
                Report(world, "footballer position is not a number");
                continue;
            }
            if (!court) continue;
            const std::string who =
                "footballer " + std::to_string(side + 1) + "/" + std::to_string(pl->PlayerID);
            if (pl->PlayerID == 0) {  // the goalkeeper is not clamped; the enclosure holds it
                if (layout && (std::fabs(p.x) > inside.x || std::fabs(p.z) > inside.y))
                    Report(world, who + " outside the enclosure at " + Where(p));
                continue;
            }
            const float m = Player::kPitchClampMargin;
            if (std::fabs(p.x) > S.x - m || std::fabs(p.z) > S.z - m)
                Report(world, who + " outside its clamp at " + Where(p));
        }
    }
}

}  // namespace toop
