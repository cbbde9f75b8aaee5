#pragma once
// Checks, frame by frame, what must hold in every match: numbers that are
// numbers, the ball inside the enclosure and never left lying out of reach,
// outfield footballers inside their clamp, only the state changes the match
// rules allow, a ball in every match and a kick-off at the start of each half.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "match/GameStates.h"

namespace toop {

class MatchInvariants {
public:
    // A free ball slower than this counts as still.
    static constexpr float kStillSpeed = 0.5f;
    // Longest a free, still ball may lie out of reach during Play.
    static constexpr float kMaxOutOfReachSeconds = 3;
    // Longest the ball may go without an owner, in seconds of Play.
    static constexpr float kMaxOwnerlessSeconds = 20;

    // Call after every frame. New faults are appended to broken().
    void Check(const engine::World& world);
    const std::vector<std::string>& broken() const { return broken_; }
    static bool TransitionAllowed(Gameplay::GameStates from, Gameplay::GameStates to);

    // Seconds of Play seen so far, and how many of them the ball lay free and
    // still where no outfield footballer can stand within reach of it.
    double playSeconds() const { return playSeconds_; }
    double outOfReachSeconds() const { return outOfReachSeconds_; }

private:
    void Report(const engine::World& world, const std::string& what);
    void CheckBall(const engine::World& world, bool inPlay);
    // A match has its ball, and each half starts from a kick-off taken with
    // the half's whole clock still to play.
    void CheckBallAndKickOffs(const engine::World& world, Gameplay::GameStates before);

    std::vector<std::string> broken_;
    bool haveState_ = false;
    Gameplay::GameStates last_ = Gameplay::GameStates::MatchIntro;
    double playSeconds_ = 0, outOfReachSeconds_ = 0;
    float outOfReachFor_ = 0;  // the present spell, seconds
    float ownerlessFor_ = 0;   // seconds of Play since the ball last had an owner
    bool reportedNoBall_ = false;
    bool awaitingKickOff_ = false;  // a half has begun and its kick-off is not taken yet
    float halfClock_ = 0;           // the clock that half starts with
};

}  // namespace toop
